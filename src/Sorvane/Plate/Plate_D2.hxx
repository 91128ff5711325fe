// The second partial derivatives of a surface at a point.
#ifndef Plate_D2_HeaderFile
#define Plate_D2_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_XYZ.hxx>

class Plate_D2
{
public:
  DEFINE_STANDARD_ALLOC

  Plate_D2(const gp_XYZ& theDuu, const gp_XYZ& theDuv, const gp_XYZ& theDvv) noexcept
      : Duu(theDuu), Duv(theDuv), Dvv(theDvv)
  {
  }
  Plate_D2(const Plate_D2& theOther) noexcept = default;
  Plate_D2& operator=(const Plate_D2& theOther) noexcept = default;

  gp_XYZ Duu;
  gp_XYZ Duv;
  gp_XYZ Dvv;
};

#endif
