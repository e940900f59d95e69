#pragma once
// A record and a rule over it. A comment that names showReport(App& app) is
// no declaration.
struct Record {
  int amount;
};
int total(const Record& record, int count);
