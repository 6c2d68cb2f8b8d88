/*
 * Joins an entry's plain text with its annotation, leaving out the heading when the annotation is
 * null or empty.
 */
#include "controls/hyperwin_mail.h"

#include "hypertext/export_forms.h"

std::string MailBody(const char* text, const char* annotation) {
  std::string body = PlainTextForm(text ? text : "");
  if (annotation && *annotation) {
    body += kMailAnnotationHeading;
    body += annotation;
  }
  return body;
}
