#pragma once
// Why a stored text did not parse as JSON, without a byte of the text: the reader's own message quotes
// the token it stopped in, and for a file cut inside a string that is the rest of the file, the
// player's identity with it. What is kept is where the damage is and what kind it is.
#include <exception>
#include <string>

namespace engine::json {

// "byte 40013: syntax error while parsing value - invalid string: missing closing quote", for an
// exception that the JSON reader threw.
std::string describeFailure(const std::exception& e);

}  // namespace engine::json
