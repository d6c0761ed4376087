#pragma once

// The program's own addresses, shown and opened by the about box. Kept here and nowhere else.
namespace zv::ui {

inline constexpr char kWebSite[] = "https://zvezdoslov.example.org/";
inline constexpr char kMailAddress[] = "zvezdoslov@example.org";

} // namespace zv::ui
