// Seam decomposition of the walking lines of a quadric/parametric
// intersection on a cone or a sphere: the quadric's U is brought into
// [0, 2 pi], the line is cut where U jumps across the seam (the cut ends
// taking the seam value of their own side), ends at the apex or a pole are
// straightened, ends are moved onto seam vertices nearby, and each piece is
// rebuilt as a walking line with vertices at its ends and at its inner
// vertex points, cut again at its vertices when it has more than three.
#ifndef IntPatch_ImpPrmIntersection_SeamSplit_HeaderFile
#define IntPatch_ImpPrmIntersection_SeamSplit_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpPrmIntersection_SeamSplit
{
public:
  // Appends the rebuilt pieces of theLine to theResult; true when the line
  // was cut at the seam at least once.  False, with nothing appended, for a
  // line that is not a walking line or has at most two points.  Reversed:
  // the quadric is the second surface.  The points next to the ends of a
  // long piece are thinned out only as far as the chords left stay within
  // theDeflection of them.  The normalisation and the seam copies change
  // the points of theLine in place.
  Standard_EXPORT static Standard_Boolean SplitOnSeam(const Handle(IntPatch_Line)& theLine, const Standard_Boolean Reversed,
                                                      const IntSurf_Quadric&             theQuad,
                                                      const Handle(Adaptor3d_TopolTool)& thePDomain,
                                                      const Handle(Adaptor3d_HSurface)&  theQSurf,
                                                      const Standard_Real                r1,
                                                      const Standard_Real                theDeflection,
                                                      IntPatch_SequenceOfLine&           theResult);
};

#endif
