// The state of a curve just before and just after it crosses a boundary
// made of several elements meeting at one point.  Reset gives the curve's
// tangent, normal and curvature at the point; Compare feeds every element
// through it; the element nearest before the crossing and the one nearest
// after it (by the angle of their tangents with the curve tangent and, at a
// tangent contact, by their curvatures) decide StateBefore and StateAfter.
//
// Before the first Compare after a Reset (and before any Reset) both states
// are unknown.
#ifndef TopTrans_CurveTransition_HeaderFile
#define TopTrans_CurveTransition_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_State.hxx>
#include <gp_Dir.hxx>

class TopTrans_CurveTransition
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT TopTrans_CurveTransition() noexcept;

  Standard_EXPORT void Reset(const gp_Dir& Tgt, const gp_Dir& Norm, const Standard_Real Curv) noexcept;

  // A straight reference; the reference normal keeps its value.
  Standard_EXPORT void Reset(const gp_Dir& Tgt) noexcept;

  // One boundary element: its tangent T, normal N and curvature C at the
  // point, the transition St of the crossing through it and its orientation.
  Standard_EXPORT void Compare(const Standard_Real Tole, const gp_Dir& T, const gp_Dir& N, const Standard_Real C,
                               const TopAbs_Orientation St, const TopAbs_Orientation Or) noexcept;

  Standard_EXPORT TopAbs_State StateBefore() const noexcept;
  Standard_EXPORT TopAbs_State StateAfter() const noexcept;

private:
  static Standard_Integer compareAngles(const Standard_Real Ang1, const Standard_Real Ang2,
                                        const Standard_Real Tole) noexcept;

  Standard_Boolean isBefore(const Standard_Real Tole, const Standard_Real Angl, const gp_Dir& N1,
                            const Standard_Real C1, const gp_Dir& N2, const Standard_Real C2) const noexcept;

  gp_Dir             myTgt;
  gp_Dir             myNorm;
  Standard_Real      myCurv;
  Standard_Boolean   Init;
  gp_Dir             TgtFirst;
  gp_Dir             NormFirst;
  Standard_Real      CurvFirst;
  TopAbs_Orientation TranFirst;
  gp_Dir             TgtLast;
  gp_Dir             NormLast;
  Standard_Real      CurvLast;
  TopAbs_Orientation TranLast;
};

#endif
