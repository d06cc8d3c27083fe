#pragma once
// Connects the hour-system intercept tables to the application: the main
// window's option buttons reach the screen writers through the services, the
// print menus of Form9, Form4, Form3, Form8 and Form7 their printer twins
// through the windows' twin hooks.

namespace merivane {

class Session;

void ConnectInterceptTables(Session& app);

}  // namespace merivane
