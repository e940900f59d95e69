#pragma once
// A screen of the folder itself, which its own files may include.
struct App;
void showTotals(const App& app);
