#pragma once
// What the service answers to one request: a status and a plain text.
#include <string>

namespace service {

struct Reply {
  int status = 200;
  std::string body;
};

}  // namespace service
