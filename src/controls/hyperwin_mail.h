// The text a hypertext window mails: the shown entry as plain text, with the
// user's annotation after it when there is one.
#pragma once

#include <string>

inline constexpr const char* kMailAnnotationHeading = "\r\nUser Annotation:\r\n";

std::string MailBody(const char* text, const char* annotation);
