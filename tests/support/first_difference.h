#pragma once
// Where two drawings first differ, for tests that draw a dial twice and
// expect the same display lists.

#include <algorithm>
#include <string>

#include "plot/display_lists.h"

namespace merivane::testing {

// The list and the element where the drawings first differ, or "" when they
// hold the same records.
inline std::string FirstDifference(const DisplayLists& a, const DisplayLists& b) {
    const auto compare = [](const char* name, const auto& x, const auto& y) -> std::string {
        for (std::size_t k = 0; k < std::min(x.size(), y.size()); ++k) {
            if (!(x[k] == y[k])) {
                return std::string(name) + " " + std::to_string(k);
            }
        }
        return x.size() == y.size() ? ""
                                    : std::string(name) + " sizes " + std::to_string(x.size()) +
                                          " and " + std::to_string(y.size());
    };
    for (const std::string& found : {compare("order", a.ListaOrdine, b.ListaOrdine),
                                     compare("lines", a.ListaLinee, b.ListaLinee),
                                     compare("points", a.ListaPunti, b.ListaPunti),
                                     compare("figures", a.ListaFigure, b.ListaFigure),
                                     compare("texts", a.ListaTesti, b.ListaTesti)}) {
        if (!found.empty()) {
            return found;
        }
    }
    return a == b ? "" : "elsewhere";
}

}  // namespace merivane::testing
