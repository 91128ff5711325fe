// The third partial derivatives of a surface at a point.
#ifndef Plate_D3_HeaderFile
#define Plate_D3_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_XYZ.hxx>

// Carries four vectors in public fields, one per distinct third partial since the order of
// differentiation does not matter, so that the holder of a copy can turn them in place.
class Plate_D3
{
public:
  DEFINE_STANDARD_ALLOC

  Plate_D3(const gp_XYZ& theDuuu, const gp_XYZ& theDuuv, const gp_XYZ& theDuvv,
           const gp_XYZ& theDvvv) noexcept
      : Duuu(theDuuu), Duuv(theDuuv), Duvv(theDuvv), Dvvv(theDvvv)
  {
  }
  Plate_D3(const Plate_D3& theOther) noexcept = default;
  Plate_D3& operator=(const Plate_D3& theOther) noexcept = default;

  gp_XYZ Duuu;
  gp_XYZ Duuv;
  gp_XYZ Duvv;
  gp_XYZ Dvvv;
};

#endif
