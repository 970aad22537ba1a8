// A catalogue made in memory from a few translations, used as the program's own for as long as
// the object lives: what a test of translated texts needs, without any .mo file.
#pragma once

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <cstdint>
#include <map>
#include <string>

#include "texts/UserLanguage.h"

namespace testsupport {

class MemoryCatalogue {
  public:
    // `translations`: English text to translation; a plural text's English is its two forms
    // joined by a NUL, its translation the forms likewise.
    MemoryCatalogue(const std::string& language, std::map<std::string, std::string> translations) {
        translations[""] =
            "Content-Type: text/plain; charset=UTF-8\n"
            "Plural-Forms: nplurals=2; plural=(n != 1);\n";
        auto* catalogues = new wxTranslations;
        catalogues->SetLoader(new Loader(language, MoFile(translations)));
        catalogues->SetLanguage(language);
        catalogues->AddCatalog(texts::kCatalogue);
        wxTranslations::Set(catalogues);
    }
    ~MemoryCatalogue() { wxTranslations::Set(nullptr); }
    MemoryCatalogue(const MemoryCatalogue&) = delete;
    MemoryCatalogue& operator=(const MemoryCatalogue&) = delete;

  private:
    class Loader : public wxTranslationsLoader {
      public:
        Loader(std::string language, std::string mo)
            : language_(std::move(language)), mo_(std::move(mo)) {}
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
            if (domain != texts::kCatalogue || language != language_) return nullptr;
            return wxMsgCatalog::CreateFromData(
                wxScopedCharBuffer::CreateNonOwned(mo_.data(), mo_.size()), domain);
        }
        wxArrayString GetAvailableTranslations(const wxString& domain) const override {
            wxArrayString languages;
            if (domain == texts::kCatalogue) languages.Add(language_);
            return languages;
        }

      private:
        std::string language_;
        std::string mo_;
    };

    // The GNU .mo layout: a header, the tables of the English texts and of their translations
    // (length and offset of each, sorted by the English), then the texts, each ending in a NUL.
    static std::string MoFile(const std::map<std::string, std::string>& translations) {
        std::string file;
        const auto word = [&file](uint32_t value) {
            for (int byte = 0; byte < 4; ++byte) file += static_cast<char>(value >> (8 * byte));
        };
        const auto count = static_cast<uint32_t>(translations.size());
        constexpr uint32_t kHeaderBytes = 28;
        const uint32_t englishTable = kHeaderBytes;
        const uint32_t translatedTable = englishTable + 8 * count;
        uint32_t text = translatedTable + 8 * count;
        for (const uint32_t value : {0x950412deu, 0u, count, englishTable, translatedTable, 0u,
                                     translatedTable + 8 * count}) {
            word(value);
        }
        std::string texts;
        for (const bool translated : {false, true}) {
            for (const auto& [english, translation] : translations) {
                const std::string& entry = translated ? translation : english;
                word(static_cast<uint32_t>(entry.size()));
                word(text);
                texts += entry + '\0';
                text += static_cast<uint32_t>(entry.size() + 1);
            }
        }
        return file + texts;
    }
};

}  // namespace testsupport
