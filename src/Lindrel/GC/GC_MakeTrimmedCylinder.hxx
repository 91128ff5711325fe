#ifndef GC_MakeTrimmedCylinder_HeaderFile
#define GC_MakeTrimmedCylinder_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>

class GC_MakeCylindricalSurface;

//! Builds a cylinder bounded to one full turn in U and to a height in V, as a
//! Geom_RectangularTrimmedSurface on a Geom_CylindricalSurface.
class GC_MakeTrimmedCylinder : public gce_MakerResult<GC_Maker, Handle(Geom_RectangularTrimmedSurface)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Axis from theP1 towards theP2, through theP3, height the distance theP1 theP2.
  Standard_EXPORT GC_MakeTrimmedCylinder(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);

  //! The cylinder that carries theCirc, from the circle's plane up to theHeight.
  Standard_EXPORT GC_MakeTrimmedCylinder(const gp_Circ& theCirc, const Standard_Real theHeight);

  Standard_EXPORT GC_MakeTrimmedCylinder(const gp_Ax1& theA1, const Standard_Real theRadius,
                                         const Standard_Real theHeight);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeTrimmedCylinder(const gp_Cylinder& theCyl, const gp_Pnt& theP, const Standard_Real theHeight);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeTrimmedCylinder(const gp_Cylinder& theCyl, const gp_Pnt& theP1, const gp_Pnt& theP2);

private:
  //! Copies the status of theMaker and, when it is done, bounds its surface to [0, theHeight].
  void trim(const GC_MakeCylindricalSurface& theMaker, const Standard_Real theHeight);
};

#endif
