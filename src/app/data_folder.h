// Where the game's data lives: Data01..03, Map/ and save_data.dat.
#pragma once

#include <string>

// The data folder beside the executable ("data"), else the installed one; empty when neither exists.
std::string FindDataFolder();
