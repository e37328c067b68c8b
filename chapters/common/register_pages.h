#pragma once

#include "page/registry.h"

#include <memory>

namespace thales::chapters {

// Registers one page of type PageType per instance row, under the row's name.
// The rows must outlive the registry: they are the chapters' static tables.
template <typename PageType, typename Rows>
void registerPages(page::WindowRegistry &registry, const Rows &rows)
{
    for (const auto &row : rows)
        registry.add(QString::fromLatin1(row.name), [&row] { return std::make_unique<PageType>(row); });
}

} // namespace thales::chapters
