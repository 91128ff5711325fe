// A B-spline curve of the plane through given points, at given parameters
// or at cumulated chord lengths, optionally with tangents imposed at the
// ends or at chosen points, open or periodic.
//
// Degree 1 for two points without tangents, 2 for three points on an open
// curve without tangents, 3 otherwise; the missing end tangents of a cubic
// are estimated by Lagrange interpolation of the end points (the start
// tangent only on a periodic curve, where the curve closes with it).
// Imposed tangents keep their direction; their lengths are brought to the
// derivative of a local Lagrange interpolation of the points.
//
// The points, parameters, tangents and flags are numbered from 1; there are
// at least two points, one parameter per point (one more on a periodic
// curve, the parameter at which the curve closes back to point 1), and
// parameters increase strictly.  Consecutive points must lie at least the
// tolerance apart (the closing pair of a periodic curve excepted) and an
// imposed tangent must be at least the tolerance long and not null.  Data
// that break these rules raise Standard_ConstructionError.
//
// The point and parameter arrays are shared with the caller by handle, and
// so is the flag array given to Load(Tangents, TangentFlags): Perform sets
// the flags of the tangents it estimates.
#ifndef Geom2dAPI_Interpolate_HeaderFile
#define Geom2dAPI_Interpolate_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray1OfVec2d.hxx>
#include <gp_Vec2d.hxx>

class Geom2dAPI_Interpolate
{
public:
  DEFINE_STANDARD_ALLOC

  // Chord-length parameters: 0, then the cumulated distances between
  // consecutive points (and, when periodic, back to point 1).
  Standard_EXPORT Geom2dAPI_Interpolate(const Handle(TColgp_HArray1OfPnt2d)& Points,
                                        const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance);

  Standard_EXPORT Geom2dAPI_Interpolate(const Handle(TColgp_HArray1OfPnt2d)& Points,
                                        const Handle(TColStd_HArray1OfReal)& Parameters,
                                        const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance);

  // Imposes the tangents at point 1 and at the last point.
  Standard_EXPORT void Load(const gp_Vec2d& InitialTangent, const gp_Vec2d& FinalTangent);

  // Imposes Tangents(i) where TangentFlags(i) is true; the flag array is
  // kept by handle.
  Standard_EXPORT void Load(const TColgp_Array1OfVec2d& Tangents, const Handle(TColStd_HArray1OfBoolean)& TangentFlags);

  // Builds the curve.  Starts not done without a curve; a singular system
  // leaves it so, without exception.
  Standard_EXPORT void Perform();

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // StdFail_NotDone (" ") when not done.
  Standard_EXPORT const Handle(Geom2d_BSplineCurve)& Curve() const;

  // The curve handle, null when not done.
  operator Handle(Geom2d_BSplineCurve)() const { return myCurve; }

private:
  void performNonPeriodic();
  void performPeriodic();
  // Estimates the unflagged end tangents (only the start one when
  // theStartOnly) from the Lagrange interpolation of the end points.
  void estimateEndTangents(const Standard_Boolean theStartOnly);

  Standard_Real                    myTolerance;
  Handle(TColgp_HArray1OfPnt2d)    myPoints;
  Standard_Boolean                 myIsDone;
  Handle(Geom2d_BSplineCurve)      myCurve;
  Handle(TColgp_HArray1OfVec2d)    myTangents;
  Handle(TColStd_HArray1OfBoolean) myTangentFlags;
  Handle(TColStd_HArray1OfReal)    myParameters;
  Standard_Boolean                 myPeriodic;
  Standard_Boolean                 myTangentRequest;
};

#endif
