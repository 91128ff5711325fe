#ifndef GC_MakeCylindricalSurface_HeaderFile
#define GC_MakeCylindricalSurface_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_CylindricalSurface.
class GC_MakeCylindricalSurface : public gce_MakerResult<GC_Maker, Handle(Geom_CylindricalSurface)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The cylinder placed on theA2; gce_RadiusBelowZero for a negative radius.
  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Ax2& theA2, const Standard_Real theRadius);

  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Cylinder& theC);

  //! theCyl with the radius set to the distance from thePoint to its axis.
  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const gp_Pnt& thePoint);

  //! theCyl with the radius set to |R - theDist|, R its radius.
  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const Standard_Real theDist);

  //! Axis through theP1 towards theP2, radius the distance of theP3 from it.
  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);

  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Ax1& theAxis, const Standard_Real theRadius);

  //! The cylinder that carries theCirc.
  Standard_EXPORT GC_MakeCylindricalSurface(const gp_Circ& theCirc);
};

#endif
