#ifndef gce_MakeDir2d_HeaderFile
#define gce_MakeDir2d_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Dir2d.hxx>

class gp_Pnt2d;
class gp_Vec2d;
class gp_XY;

//! Builds a unit direction of the plane.
class gce_MakeDir2d : public gce_MakerResult<gce_Maker, gp_Dir2d>
{
public:
  DEFINE_STANDARD_ALLOC

  //! V normalised; gce_ZeroVector when its length is not above the resolution.
  Standard_EXPORT gce_MakeDir2d(const gp_Vec2d& V);

  //! Coord normalised; gce_ZeroVector when its length is not above the
  //! resolution.
  Standard_EXPORT gce_MakeDir2d(const gp_XY& Coord);

  //! (Xv, Yv) normalised; gce_ZeroVector when the sum of the squares is not
  //! above the resolution.
  Standard_EXPORT gce_MakeDir2d(const Standard_Real Xv, const Standard_Real Yv);

  //! The direction from P1 to P2; gce_CoincidentPoints when their distance
  //! is not above the resolution.
  Standard_EXPORT gce_MakeDir2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2);
};

#endif
