#include <GeomLProp_CLProps.hxx>

// Every operation is in the shared template.
