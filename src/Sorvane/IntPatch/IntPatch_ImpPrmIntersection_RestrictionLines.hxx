// Restriction lines of the quadric/parametric intersection: boundary
// segments of the parametric surface's domain that lie on the quadric become
// restriction lines with end vertices, transitions and a polyline, sharing
// their ends with the lines found before; afterwards the restriction lines
// that are not iso-parametric are removed, and so are the lines lying inside
// the box of a restriction line.
#ifndef IntPatch_ImpPrmIntersection_RestrictionLines_HeaderFile
#define IntPatch_ImpPrmIntersection_RestrictionLines_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Bnd_Box2d.hxx>
#include <IntPatch_PointLine.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_TheSOnBounds.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpPrmIntersection_RestrictionLines
{
public:
  // Appends a restriction line per segment of solrst to slin.  Reversed: the
  // parametric surface is Surf1 (the quadric Quad being Surf2), else Surf2.
  // Vertices of the earlier lines within r1 of a segment's end become
  // multiple and are shared with the new line.
  Standard_EXPORT static void AddRestrictionLines(const IntPatch_TheSOnBounds& solrst, const IntSurf_Quadric& Quad,
                                                  const Handle(Adaptor3d_HSurface)& Surf1,
                                                  const Handle(Adaptor3d_HSurface)& Surf2,
                                                  const Standard_Boolean Reversed, const Standard_Real r1,
                                                  IntPatch_SequenceOfLine& slin);

  // Removes the restriction lines of slin that span more than the
  // resolutions of r1 in both parameters of the parametric surface PSurf,
  // and the lines inside the box of a remaining restriction line.  A
  // restriction line without polyline is kept and removes nothing.
  Standard_EXPORT static void RemoveDuplicates(IntPatch_SequenceOfLine& slin, const Handle(Adaptor3d_HSurface)& PSurf,
                                               const Standard_Real r1, const Standard_Boolean Reversed);

  // True when every point of theLine lies in theBox, directly or shifted by
  // one period PU in u and PV in v (0 for no period).  A line without points
  // is accepted.
  Standard_EXPORT static Standard_Boolean LineInsideRestrictionBox(const Bnd_Box2d&              theBox,
                                                                   const Handle(IntPatch_PointLine)& theLine,
                                                                   const Standard_Real PU, const Standard_Real PV,
                                                                   const Standard_Boolean Reversed);
};

#endif
