// The first partial derivatives of a surface at a point.
#ifndef Plate_D1_HeaderFile
#define Plate_D1_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_XYZ.hxx>

class Plate_D1
{
public:
  DEFINE_STANDARD_ALLOC

  Plate_D1(const gp_XYZ& theDu, const gp_XYZ& theDv) noexcept : Du(theDu), Dv(theDv) {}
  Plate_D1(const Plate_D1& theOther) noexcept = default;
  Plate_D1& operator=(const Plate_D1& theOther) noexcept = default;


  gp_XYZ Du;
  gp_XYZ Dv;
};

#endif
