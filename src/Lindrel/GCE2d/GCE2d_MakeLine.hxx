#ifndef GCE2d_MakeLine_HeaderFile
#define GCE2d_MakeLine_HeaderFile

#include <GCE2d_Maker.hxx>
#include <Geom2d_Line.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds an unbounded Geom2d_Line.
class GCE2d_MakeLine : public gce_MakerResult<GCE2d_Maker, Handle(Geom2d_Line)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The line on theA.
  Standard_EXPORT GCE2d_MakeLine(const gp_Ax2d& theA);

  Standard_EXPORT GCE2d_MakeLine(const gp_Lin2d& theL);

  //! The line through theP along theV.
  Standard_EXPORT GCE2d_MakeLine(const gp_Pnt2d& theP, const gp_Dir2d& theV);

  //! The line through thePoint parallel to theLin.
  Standard_EXPORT GCE2d_MakeLine(const gp_Lin2d& theLin, const gp_Pnt2d& thePoint);

  //! The parallel to theLin at the signed distance theDist (positive to its left).
  Standard_EXPORT GCE2d_MakeLine(const gp_Lin2d& theLin, const Standard_Real theDist);

  //! The line through theP1 directed towards theP2; gce_CoincidentPoints when they coincide.
  Standard_EXPORT GCE2d_MakeLine(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
};

#endif
