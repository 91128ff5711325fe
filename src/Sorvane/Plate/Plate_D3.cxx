#include <Plate_D3.hxx>
