#include <Interface_FileParameter.hxx>

// All operations are inline.
