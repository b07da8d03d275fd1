#pragma once
// Every distinct order of a short run of digits: the orders in which the split values of a
// throw can be played.
#include <string>
#include <string_view>
#include <vector>

// Each distinct order of the characters of `digitos` once, in ascending text order ("53"
// gives "35", "53"; "2255" gives six orders, not 24). An empty text gives none.
std::vector<std::string> GeneraPermutaciones(std::string_view digitos);
