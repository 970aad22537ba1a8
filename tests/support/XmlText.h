// Small builders for configuration file texts in tests.
#pragma once

#include <string>

#include "model/ConfigImage.h"

namespace testsupport {

// Value elements prefix<first> up to prefix<count - 1>, each holding its own index.
std::string Values(char prefix, int count, int first = 0);

// <name>body</name>
std::string Element(const std::string& name, const std::string& body);

// The three complete sections, each value holding its index.
std::string Configuration(const std::string& body = Values('c', 48));
std::string Modifier(const std::string& body = Values('m', 96));
std::string UsageID(const std::string& body = Values('u', 96));
std::string AllSections();

// A file: the declaration and an Arrays root around `arraysBody`.
std::string Document(const std::string& arraysBody);

// What AllSections() loads to: every byte holds its index in its section.
model::ConfigImage IndexImage();

// An image unlike IndexImage(), to see whether a load touched it.
inline model::ConfigImage UntouchedImage() {
    return model::PatternImage(150);
}

}  // namespace testsupport
