#include <Extrema_POnSurf.hxx>

// Every operation of the record is inline.
