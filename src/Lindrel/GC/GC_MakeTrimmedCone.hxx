#ifndef GC_MakeTrimmedCone_HeaderFile
#define GC_MakeTrimmedCone_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Pnt.hxx>

class GC_MakeConicalSurface;

//! Builds a cone bounded to one full turn in U and, in V, to the slant height between two
//! sections, as a Geom_RectangularTrimmedSurface on a Geom_ConicalSurface.
class GC_MakeTrimmedCone : public gce_MakerResult<GC_Maker, Handle(Geom_RectangularTrimmedSurface)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The cone with its axis along theP1 theP2 through theP3 and theP4, between the
  //! sections of theP3 and theP4.
  Standard_EXPORT GC_MakeTrimmedCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                     const gp_Pnt& theP4);

  //! The cone from the section of radius theR1 at theP1 to that of radius theR2 at theP2.
  Standard_EXPORT GC_MakeTrimmedCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                     const Standard_Real theR2);

private:
  //! Copies the status of theMaker and, when it is done, bounds its surface to the slant
  //! height of the axial distance theAxialHeight.
  void trim(const GC_MakeConicalSurface& theMaker, const Standard_Real theAxialHeight);
};

#endif
