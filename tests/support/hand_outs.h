#pragma once
// What a header hands out to the files that include it: which of its
// declarations give them an object of a given type. The structure tests ask
// it of the headers the run's routines include, for the controls and the
// windows.

#include <set>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace merivane::testing {

// The classes of `tree` that derive, directly or through one another, from
// one of `roots`, with the roots themselves.
std::set<std::string> TypesDerivedFrom(const SourceTree& tree, const std::set<std::string>& roots);

// "name:line: code" for each line of the header `text` (comments left out)
// where a declaration hands out one of `types`, by value, reference or
// pointer, bare or as a template's argument: a function returns it, or a
// variable, a public data member or an alias is one. A parameter hands
// nothing out (a function that takes a window gives none), nor does a
// forward declaration, a base class, a private or protected member, what is
// declared in a function's body or a name the type qualifies
// (CheckBox::kTicked).
std::vector<std::string> HandOuts(const std::string& name, const std::string& text,
                                  const std::set<std::string>& types);

}  // namespace merivane::testing
