#pragma once
// A screen: it takes the program's context.
struct App;
void showReport(App& app, int lines);
