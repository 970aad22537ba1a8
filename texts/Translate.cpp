#include "texts/Translate.h"

namespace texts {

wxString TrWx(const char* english) {
    // Our English texts are UTF-8 whatever the C library's locale.
    return wxGetTranslation(wxString::FromUTF8(english));
}

std::string Tr(const char* english) {
    return TrWx(english).utf8_string();
}

wxString TrPluralWx(const char* one, const char* other, unsigned long count) {
    return wxGetTranslation(wxString::FromUTF8(one), wxString::FromUTF8(other),
                            static_cast<unsigned>(count));
}

}  // namespace texts
