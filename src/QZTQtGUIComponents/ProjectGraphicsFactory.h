#pragma once

// The program's own graphics, served by name to widgets and QML.
// Not finished: serves nothing until the widgets draw from it.
class cProjectGraphicsFactory
{
};
