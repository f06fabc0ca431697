#pragma once
// The text tables every person carries its own copy of (character.h). The English tables are read when
// English is on; otherwise the Chinese ones, and the b_ tables for a male speaker.
#include <string>
#include <vector>

namespace person_tables {

// Object names of things a person eats or asks for (entry 13, "medicine", is not eaten).
const std::vector<std::string>& foods();

// Answers to praise and to insults.
const std::vector<std::string>& good();
const std::vector<std::string>& b_good();
const std::vector<std::string>& goodE();
const std::vector<std::string>& bad();
const std::vector<std::string>& b_bad();
const std::vector<std::string>& badE();

// Compliments and insults said to someone.
const std::vector<std::string>& good2();
const std::vector<std::string>& b_good2();
const std::vector<std::string>& good2E();
const std::vector<std::string>& bad2();
const std::vector<std::string>& b_bad2();
const std::vector<std::string>& bad2E();

// A class teacher's lines at the blackboard.
const std::vector<std::string>& teachJ();
const std::vector<std::string>& teach();

// Club names by club number; entry 0, no club, is empty.
const std::vector<std::string>& clubNameJ();
const std::vector<std::string>& clubNameE();

}  // namespace person_tables
