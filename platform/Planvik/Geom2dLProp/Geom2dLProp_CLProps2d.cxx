#include <Geom2dLProp_CLProps2d.hxx>

// Every operation is in the shared template.
