// Cuts an intersection line into its parts inside both surface domains,
// each part a pair (first, last) of line parameters (point numbers on a
// walking line).
//
// Analytic, walking and conic lines are cut at their vertices and each
// stretch is kept when its middle is not outside either domain (a walking
// stretch between two neighbouring points needs both points inside).  A
// walking or analytic line with fewer than two vertices is tested as one
// stretch over its whole range; a straight line, parabola or hyperbola
// without a stretch to test is one part over its whole range, untested.
// Circles and ellipses are cut at their vertices folded into [0, 2 pi]
// (TreatCircle).  Restriction lines are cut by the orientations recorded
// at their vertices.  On a plane with a surface of revolution or extrusion,
// consecutive parts of a walking line whose bounds touch (share a point)
// are joined.
//
// The four parameters of a 3D point come from the quadrics of the two
// adaptors; a surface that is not a plane, cylinder, cone, sphere or torus
// raises Standard_ConstructionError "GeomInt_LineConstructor::Parameters"
// where they are needed.  NbParts and Part raise StdFail_NotDone (empty
// text) before the first Perform.
#ifndef GeomInt_LineConstructor_HeaderFile
#define GeomInt_LineConstructor_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <IntPatch_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_SequenceOfReal.hxx>

class IntPatch_GLine;

class GeomInt_LineConstructor
{
public:
  DEFINE_STANDARD_ALLOC

  GeomInt_LineConstructor() noexcept {}

  void Load(const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_TopolTool)& D2,
            const Handle(GeomAdaptor_HSurface)& S1, const Handle(GeomAdaptor_HSurface)& S2)
  {
    myDom1 = D1;
    myDom2 = D2;
    myHS1  = S1;
    myHS2  = S2;
  }

  Standard_EXPORT void Perform(const Handle(IntPatch_Line)& L);

  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Integer NbParts() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    return seqp.Length() / 2;
  }

  void Part(const Standard_Integer I, Standard_Real& WFirst, Standard_Real& WLast) const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    WFirst = seqp.Value(2 * I - 1);
    WLast  = seqp.Value(2 * I);
  }

protected:
  // The parts of a circle or an ellipse, with Tol the classification
  // tolerance and the radius below which the conic gives nothing.
  Standard_EXPORT void TreatCircle(const Handle(IntPatch_Line)& L, const Standard_Real Tol);

private:
  // Keeps (theFirst, theLast) when (U1, V1) and (U2, V2), brought into the
  // adaptors' periods, are not outside domain 1 and domain 2.
  Standard_Boolean keepIfInside(Standard_Real theU1, Standard_Real theV1, Standard_Real theU2,
                                Standard_Real theV2, const Standard_Real theFirst, const Standard_Real theLast,
                                const Standard_Real theTol);
  Standard_Boolean isInside(Standard_Real theU1, Standard_Real theV1, Standard_Real theU2, Standard_Real theV2,
                            const Standard_Real theTol);
  // The same for the 3D point P, through the quadric parameters.
  Standard_Boolean keepIfInside(const gp_Pnt& theP, const Standard_Real theFirst, const Standard_Real theLast,
                                const Standard_Real theTol);
  Standard_Boolean isWalkingStretchInside(const Handle(IntPatch_Line)& theL, const Standard_Real theFirst,
                                          const Standard_Real theLast);
  void             treatWalking(const Handle(IntPatch_Line)& theL);
  void             treatRestriction(const Handle(IntPatch_Line)& theL);
  void             joinTouchingParts();

  Standard_Boolean             done = Standard_False;
  TColStd_SequenceOfReal       seqp;
  Handle(Adaptor3d_TopolTool)  myDom1;
  Handle(Adaptor3d_TopolTool)  myDom2;
  Handle(GeomAdaptor_HSurface) myHS1;
  Handle(GeomAdaptor_HSurface) myHS2;
};

#endif
