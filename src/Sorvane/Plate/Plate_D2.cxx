#include <Plate_D2.hxx>
