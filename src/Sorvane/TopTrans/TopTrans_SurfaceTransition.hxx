// The state of a surface just before and just after it crosses a boundary
// made of several faces around an edge lying in it.  In the plane normal to
// the edge, each of the four sectors around it keeps the face nearest to
// the reference surface (by angle and, in the curvature form, by curvature);
// the orientations of the kept faces decide the states.
//
// Each object carries its own defined flag: it is set by Reset and cleared
// by the constructor and when the reference or a face cannot be classified
// (principal directions both oblique to the tangent, or a face that ties
// with the kept one in angle and curvature without a complementary
// orientation).  While it is clear, Compare does nothing and the states are
// unknown.  Curvatures are signed (positive where the surface bends towards
// its normal); a curvature below the angular precision counts as 0.
//
// The cross products Norm ^ Tgt raise Standard_ConstructionError when the
// normal is parallel to the tangent.
#ifndef TopTrans_SurfaceTransition_HeaderFile
#define TopTrans_SurfaceTransition_HeaderFile

#include <TColStd_Array2OfReal.hxx>
#include <TopAbs_State.hxx>
#include <TopTrans_Array2OfOrientation.hxx>
#include <gp_Dir.hxx>

class TopTrans_SurfaceTransition
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT TopTrans_SurfaceTransition();

  // Reference with the principal directions and curvatures of the surface.
  Standard_EXPORT void Reset(const gp_Dir& Tgt, const gp_Dir& Norm, const gp_Dir& MaxD, const gp_Dir& MinD,
                             const Standard_Real MaxCurv, const Standard_Real MinCurv);

  // Reference surface taken as flat.
  Standard_EXPORT void Reset(const gp_Dir& Tgt, const gp_Dir& Norm);

  // One boundary face; Tole is not used (the angular precision serves).
  Standard_EXPORT void Compare(const Standard_Real Tole, const gp_Dir& Norm, const gp_Dir& MaxD,
                               const gp_Dir& MinD, const Standard_Real MaxCurv, const Standard_Real MinCurv,
                               const TopAbs_Orientation S, const TopAbs_Orientation O);

  // One flat boundary face.
  Standard_EXPORT void Compare(const Standard_Real Tole, const gp_Dir& Norm, const TopAbs_Orientation S,
                               const TopAbs_Orientation O);

  Standard_EXPORT TopAbs_State StateBefore() const;
  Standard_EXPORT TopAbs_State StateAfter() const;

  // The state of an orientation read before (in for reversed and internal)
  // or after (in for forward and internal) the crossing.
  Standard_EXPORT static TopAbs_State GetBefore(const TopAbs_Orientation Tran) noexcept;
  Standard_EXPORT static TopAbs_State GetAfter(const TopAbs_Orientation Tran) noexcept;

private:
  // The angle of a face about the edge, from the before-after direction.
  Standard_Real faceAngle(const gp_Dir& Norm, const TopAbs_Orientation O) const;

  // Visits the sectors of a face of angle theAng; theCurvForm selects the
  // curvature rule (with theK), otherwise the flat rule.
  void visit(const Standard_Real theAng, const TopAbs_Orientation S, const TopAbs_Orientation O,
             const Standard_Boolean theCurvForm, const Standard_Real theK);

  Standard_Integer flatRule(const Standard_Integer i, const Standard_Integer j, const Standard_Real theAng,
                            const TopAbs_Orientation S) const;
  Standard_Integer curvRule(const Standard_Integer i, const Standard_Integer j, const Standard_Real theAng,
                            const TopAbs_Orientation S, const Standard_Real theK);

  TopAbs_State rowState(const Standard_Integer theRow, const Standard_Boolean theBefore) const;
  TopAbs_State crossingState(const Standard_Boolean theBefore) const;

  gp_Dir                       myTgt;
  gp_Dir                       myNorm;
  gp_Dir                       beafter;
  Standard_Real                myCurvRef;
  TColStd_Array2OfReal         myAng;
  TColStd_Array2OfReal         myCurv;
  TopTrans_Array2OfOrientation myOri;
  Standard_Boolean             myTouchFlag;
  Standard_Boolean             myDefined;
};

#endif
