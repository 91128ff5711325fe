// Cuts an intersection line of any kind into the pieces that lie inside
// both surface domains: one new line of the same kind per stretch between
// two consecutive vertices whose middle is inside both domains, and a
// one-vertex line for each vertex left over that lies on both domain
// boundaries.  Vertices coincident with the ends of a piece go with it.
//
// Analytic, walking and conic lines are tested at a middle point of each
// stretch; a circle or an ellipse also at the stretch that closes the turn
// from its last vertex back to its first.  A restriction line is tested on
// the other surface's domain, at its vertices and a little along its arc; a
// line on arcs of both surfaces keeps every stretch, one on no arc gives
// nothing.  A walking piece that runs along a restriction arc of a domain is
// replaced by restriction lines on that arc, or dropped when it repeats a
// restriction line of the reference sequence (the caller's whole result).
//
// An analytic or conic line on a surface that is not a plane, cylinder,
// cone, sphere or torus raises Standard_ConstructionError
// "IntPatch_IntSS::MakeCurve"; Line outside 1..NbLines raises
// Standard_OutOfRange.  The domains' arc iterations are left anywhere.
#ifndef IntPatch_LineConstructor_HeaderFile
#define IntPatch_LineConstructor_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_SequenceOfLine.hxx>

class IntPatch_LineConstructor
{
public:
  DEFINE_STANDARD_ALLOC

  // The mode is not used.
  Standard_EXPORT explicit IntPatch_LineConstructor(const Standard_Integer mode);

  // Replaces the result by the pieces of L; slin is the reference sequence
  // of the lines found by the intersector, TolArc a 3D tolerance.
  Standard_EXPORT void Perform(const IntPatch_SequenceOfLine& slin, const Handle(IntPatch_Line)& L,
                               const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& dom1,
                               const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& dom2,
                               const Standard_Real TolArc);

  Standard_Integer             NbLines() const noexcept { return mySLin.Length(); }
  const Handle(IntPatch_Line)& Line(const Standard_Integer I) const { return mySLin.Value(I); }

private:
  IntPatch_SequenceOfLine mySLin;
};

#endif
