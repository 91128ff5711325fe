#ifndef GC_MakeCircle_HeaderFile
#define GC_MakeCircle_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_Circle.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_Circle.
class GC_MakeCircle : public gce_MakerResult<GC_Maker, Handle(Geom_Circle)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GC_MakeCircle(const gp_Circ& theC);

  //! The circle of position theA2; gce_RadiusBelowZero for a negative radius.
  Standard_EXPORT GC_MakeCircle(const gp_Ax2& theA2, const Standard_Real theRadius);

  //! The concentric circle of radius theC.Radius() + theDist.
  Standard_EXPORT GC_MakeCircle(const gp_Circ& theC, const Standard_Real theDist);

  //! The circle of theC's position whose radius is the distance from theP to its axis.
  Standard_EXPORT GC_MakeCircle(const gp_Circ& theC, const gp_Pnt& theP);

  //! The circle through three points, starting at theP1.
  Standard_EXPORT GC_MakeCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);

  Standard_EXPORT GC_MakeCircle(const gp_Pnt& theCenter, const gp_Dir& theNorm, const Standard_Real theRadius);

  //! The circle of centre theCenter whose normal points towards thePtAxis.
  Standard_EXPORT GC_MakeCircle(const gp_Pnt& theCenter, const gp_Pnt& thePtAxis, const Standard_Real theRadius);

  Standard_EXPORT GC_MakeCircle(const gp_Ax1& theAxis, const Standard_Real theRadius);
};

#endif
