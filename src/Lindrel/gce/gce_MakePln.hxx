#ifndef gce_MakePln_HeaderFile
#define gce_MakePln_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Pln.hxx>

class gp_Ax1;
class gp_Ax2;
class gp_Dir;
class gp_Pnt;

//! Builds a plane.
class gce_MakePln : public gce_MakerResult<gce_Maker, gp_Pln>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The plane placed on A2 (same origin, normal, X and Y directions).
  Standard_EXPORT gce_MakePln(const gp_Ax2& A2);

  //! The plane through P with normal V.
  Standard_EXPORT gce_MakePln(const gp_Pnt& P, const gp_Dir& V);

  //! The plane A*x + B*y + C*z + D = 0; gce_NoPlaneNormal when
  //! A^2 + B^2 + C^2 is not above the resolution.
  Standard_EXPORT gce_MakePln(const Standard_Real A, const Standard_Real B, const Standard_Real C,
                              const Standard_Real D);

  //! The plane through Point parallel to Pln, on a right-handed frame with
  //! Pln's normal and X direction.
  Standard_EXPORT gce_MakePln(const gp_Pln& Pln, const gp_Pnt& Point);

  //! Pln moved by Dist along its normal, on a right-handed frame with Pln's
  //! normal and X direction.
  Standard_EXPORT gce_MakePln(const gp_Pln& Pln, const Standard_Real Dist);

  //! The plane through the three points, origin P1, X towards P2, normal by
  //! the right-hand rule from P1P2 to P1P3; gce_AlignedPoints when the points
  //! span no plane.
  Standard_EXPORT gce_MakePln(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3);

  //! The plane through P1 normal to the direction from P1 to P2;
  //! gce_CoincidentPoints when their distance is not above the resolution.
  Standard_EXPORT gce_MakePln(const gp_Pnt& P1, const gp_Pnt& P2);

  //! The plane through the location of A1 normal to its direction.
  Standard_EXPORT gce_MakePln(const gp_Ax1& A1);
};

#endif
