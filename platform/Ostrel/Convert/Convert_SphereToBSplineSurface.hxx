// Rational B-spline surface of a sphere O + R cos v (cos u X + sin u Y)
// + R sin v Z, rational quadratic in both directions: the whole sphere
// (U-periodic, V over [-pi/2, pi/2]); the part between two parameters in
// U (theUTrim true; V whole) or in V (theUTrim false; U whole, U-periodic);
// or the patch [U1, U2] x [V1, V2].  A range that is empty or longer than
// 2 pi raises Standard_DomainError.
#ifndef Convert_SphereToBSplineSurface_HeaderFile
#define Convert_SphereToBSplineSurface_HeaderFile

#include <Convert_ElementarySurfaceToBSplineSurface.hxx>
#include <gp_Sphere.hxx>

class Convert_SphereToBSplineSurface : public Convert_ElementarySurfaceToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Convert_SphereToBSplineSurface(const gp_Sphere& theSphere);

  Standard_EXPORT Convert_SphereToBSplineSurface(const gp_Sphere& theSphere, const Standard_Real theParam1,
                                                 const Standard_Real    theParam2,
                                                 const Standard_Boolean theUTrim = Standard_True);

  Standard_EXPORT Convert_SphereToBSplineSurface(const gp_Sphere& theSphere, const Standard_Real theU1,
                                                 const Standard_Real theU2, const Standard_Real theV1,
                                                 const Standard_Real theV2);
};

#endif
