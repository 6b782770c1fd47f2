// Every line of the program's texts ends with CR LF: the summaries, the details, what 复制 copies
// and the saved CSV alike.
#pragma once

inline constexpr char kLineEnd[] = "\r\n";
