#ifndef GCE2d_MakeCircle_HeaderFile
#define GCE2d_MakeCircle_HeaderFile

#include <GCE2d_Maker.hxx>
#include <Geom2d_Circle.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds a Geom2d_Circle.
class GCE2d_MakeCircle : public gce_MakerResult<GCE2d_Maker, Handle(Geom2d_Circle)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCE2d_MakeCircle(const gp_Circ2d& theC);

  //! The circle with theA as X axis, counter-clockwise when theSense is true;
  //! gce_RadiusBelowZero for a negative radius.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense);

  //! The circle of position theA; gce_RadiusBelowZero for a negative radius.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Ax22d& theA, const Standard_Real theRadius);

  //! The concentric circle at the distance theDist.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Circ2d& theCirc, const Standard_Real theDist);

  //! The concentric circle through thePoint.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& thePoint);

  //! The circle through three points.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3);

  Standard_EXPORT GCE2d_MakeCircle(const gp_Pnt2d& theCenter, const Standard_Real theRadius,
                                   const Standard_Boolean theSense);

  //! The circle of centre theCenter through thePoint.
  Standard_EXPORT GCE2d_MakeCircle(const gp_Pnt2d& theCenter, const gp_Pnt2d& thePoint,
                                   const Standard_Boolean theSense);
};

#endif
