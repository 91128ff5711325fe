#ifndef gce_MakeDir_HeaderFile
#define gce_MakeDir_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Dir.hxx>

class gp_Pnt;
class gp_Vec;
class gp_XYZ;

//! Builds a unit direction of space.
class gce_MakeDir : public gce_MakerResult<gce_Maker, gp_Dir>
{
public:
  DEFINE_STANDARD_ALLOC

  //! V normalised; gce_ZeroVector when its length is not above the resolution.
  Standard_EXPORT gce_MakeDir(const gp_Vec& V);

  //! Coord normalised; gce_ZeroVector when its length is not above the
  //! resolution.
  Standard_EXPORT gce_MakeDir(const gp_XYZ& Coord);

  //! (Xv, Yv, Zv) normalised; gce_ZeroVector when the sum of the squares is
  //! not above the resolution.
  Standard_EXPORT gce_MakeDir(const Standard_Real Xv, const Standard_Real Yv, const Standard_Real Zv);

  //! The direction from P1 to P2; gce_CoincidentPoints when their distance
  //! is not above the resolution.
  Standard_EXPORT gce_MakeDir(const gp_Pnt& P1, const gp_Pnt& P2);
};

#endif
