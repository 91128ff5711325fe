#ifndef GC_MakeLine_HeaderFile
#define GC_MakeLine_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_Line.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

//! Builds an unbounded Geom_Line.
class GC_MakeLine : public gce_MakerResult<GC_Maker, Handle(Geom_Line)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The line on theA1.
  Standard_EXPORT GC_MakeLine(const gp_Ax1& theA1);

  Standard_EXPORT GC_MakeLine(const gp_Lin& theL);

  //! The line through theP along theV.
  Standard_EXPORT GC_MakeLine(const gp_Pnt& theP, const gp_Dir& theV);

  //! The line through theP parallel to theLin.
  Standard_EXPORT GC_MakeLine(const gp_Lin& theLin, const gp_Pnt& theP);

  //! The line through theP1 directed towards theP2; gce_CoincidentPoints when they coincide.
  Standard_EXPORT GC_MakeLine(const gp_Pnt& theP1, const gp_Pnt& theP2);
};

#endif
