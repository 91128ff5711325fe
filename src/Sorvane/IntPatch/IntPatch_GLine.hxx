// An intersection line on an exact conic: a straight line, a circle, an
// ellipse, a parabola or a hyperbola (kinds 0 to 4), kept as a coordinate
// system and its radii.  The line parameter of a vertex is the parameter of
// the conic (an angle on a circle or an ellipse).
//
// Reading the conic of another kind, or a first or last vertex that is not
// marked, raises Standard_DomainError with an empty message.
#ifndef IntPatch_GLine_HeaderFile
#define IntPatch_GLine_HeaderFile

#include <IntPatch_Line.hxx>
#include <IntPatch_LineWithVertices.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_GLine, IntPatch_Line)

class IntPatch_GLine : public IntPatch_LineWithVertices<IntPatch_Line>
{
  typedef IntPatch_LineWithVertices<IntPatch_Line> base_type;

public:
  // Each conic with the given transitions, with the given situations of a
  // touching line, or with the tangent flag alone.
  IntPatch_GLine(const gp_Lin& L, const Standard_Boolean Tang, const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2)
      : base_type(Tang, T1, T2) { init(L); }
  IntPatch_GLine(const gp_Lin& L, const Standard_Boolean Tang, const IntSurf_Situation S1, const IntSurf_Situation S2)
      : base_type(Tang, S1, S2) { init(L); }
  IntPatch_GLine(const gp_Lin& L, const Standard_Boolean Tang) : base_type(Tang) { init(L); }

  IntPatch_GLine(const gp_Circ& C, const Standard_Boolean Tang, const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2)
      : base_type(Tang, T1, T2) { init(IntPatch_KindCircle, C.Position(), C.Radius(), 0.0); }
  IntPatch_GLine(const gp_Circ& C, const Standard_Boolean Tang, const IntSurf_Situation S1, const IntSurf_Situation S2)
      : base_type(Tang, S1, S2) { init(IntPatch_KindCircle, C.Position(), C.Radius(), 0.0); }
  IntPatch_GLine(const gp_Circ& C, const Standard_Boolean Tang) : base_type(Tang)
  {
    init(IntPatch_KindCircle, C.Position(), C.Radius(), 0.0);
  }

  IntPatch_GLine(const gp_Elips& E, const Standard_Boolean Tang, const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2)
      : base_type(Tang, T1, T2) { init(IntPatch_KindEllipse, E.Position(), E.MajorRadius(), E.MinorRadius()); }
  IntPatch_GLine(const gp_Elips& E, const Standard_Boolean Tang, const IntSurf_Situation S1,
                 const IntSurf_Situation S2)
      : base_type(Tang, S1, S2) { init(IntPatch_KindEllipse, E.Position(), E.MajorRadius(), E.MinorRadius()); }
  IntPatch_GLine(const gp_Elips& E, const Standard_Boolean Tang) : base_type(Tang)
  {
    init(IntPatch_KindEllipse, E.Position(), E.MajorRadius(), E.MinorRadius());
  }

  IntPatch_GLine(const gp_Parab& P, const Standard_Boolean Tang, const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2)
      : base_type(Tang, T1, T2) { init(IntPatch_KindParabola, P.Position(), P.Focal(), 0.0); }
  IntPatch_GLine(const gp_Parab& P, const Standard_Boolean Tang, const IntSurf_Situation S1,
                 const IntSurf_Situation S2)
      : base_type(Tang, S1, S2) { init(IntPatch_KindParabola, P.Position(), P.Focal(), 0.0); }
  IntPatch_GLine(const gp_Parab& P, const Standard_Boolean Tang) : base_type(Tang)
  {
    init(IntPatch_KindParabola, P.Position(), P.Focal(), 0.0);
  }

  IntPatch_GLine(const gp_Hypr& H, const Standard_Boolean Tang, const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2)
      : base_type(Tang, T1, T2) { init(IntPatch_KindHyperbola, H.Position(), H.MajorRadius(), H.MinorRadius()); }
  IntPatch_GLine(const gp_Hypr& H, const Standard_Boolean Tang, const IntSurf_Situation S1,
                 const IntSurf_Situation S2)
      : base_type(Tang, S1, S2) { init(IntPatch_KindHyperbola, H.Position(), H.MajorRadius(), H.MinorRadius()); }
  IntPatch_GLine(const gp_Hypr& H, const Standard_Boolean Tang) : base_type(Tang)
  {
    init(IntPatch_KindHyperbola, H.Position(), H.MajorRadius(), H.MinorRadius());
  }

  gp_Lin   AsLine() const { return gp_Lin(position(IntPatch_KindLine).Axis()); }
  gp_Circ  AsCircle() const { return gp_Circ(position(IntPatch_KindCircle), myR1); }
  gp_Elips AsEllipse() const { return gp_Elips(position(IntPatch_KindEllipse), myR1, myR2); }
  gp_Parab AsParabola() const { return gp_Parab(position(IntPatch_KindParabola), myR1); }
  gp_Hypr  AsHyperbola() const { return gp_Hypr(position(IntPatch_KindHyperbola), myR1, myR2); }

  // Appends P.  Once both a first and a last vertex are marked, a vertex
  // beyond them is dropped; on a circle or an ellipse its parameter is first
  // brought into their range by whole turns.
  Standard_EXPORT void AddVertex(const IntPatch_Point& P);

  // Removes free vertices that boundary vertices stand for and duplicates on
  // one arc, merges close vertices (on a closed conic a vertex at the seam
  // may move by a turn to follow the surface parameters), orders the
  // vertices by parameter and points the first and last indices at both
  // ends.  The argument is not used.
  Standard_EXPORT void ComputeVertexParameters(const Standard_Real Tol);

  DEFINE_STANDARD_RTTI(IntPatch_GLine)

private:
  void init(const gp_Lin& theL)
  {
    init(IntPatch_KindLine, gp_Pln(theL.Location(), theL.Direction()).Position().Ax2(), 0.0, 0.0);
  }
  void init(const IntPatch_LineKind theKind, const gp_Ax2& thePos, const Standard_Real theR1,
            const Standard_Real theR2) noexcept
  {
    myKind = theKind;
    myPos  = thePos;
    myR1   = theR1;
    myR2   = theR2;
  }
  const gp_Ax2& position(const IntPatch_LineKind theKind) const
  {
    if (myKind != theKind)
      Standard_DomainError::Raise("");
    return myPos;
  }
  Standard_Boolean isClosed() const noexcept
  {
    return myKind == IntPatch_KindCircle || myKind == IntPatch_KindEllipse;
  }

  gp_Ax2                myPos;
  Standard_Real         myR1 = 0.0;
  Standard_Real         myR2 = 0.0;
};

#endif
