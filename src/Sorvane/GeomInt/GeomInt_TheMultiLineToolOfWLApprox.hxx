// How the approximation engines read a walking line as a multi-line: every
// operation forwards to the multi-line's own.  Curvatures are not known on
// a walking line: the Curvature forms answer false and write nothing.
#ifndef GeomInt_TheMultiLineToolOfWLApprox_HeaderFile
#define GeomInt_TheMultiLineToolOfWLApprox_HeaderFile

#include <GeomInt_TheMultiLineOfWLApprox.hxx>

// Holds no state: each call gets the multi-line as an argument. The class is a template argument
// of AppDef_MultiLineBezierCompute, so its static names and signatures are the interface the
// engine is compiled against.
class GeomInt_TheMultiLineToolOfWLApprox
{
public:
  DEFINE_STANDARD_ALLOC

  static Standard_Integer FirstPoint(const GeomInt_TheMultiLineOfWLApprox& ML) noexcept { return ML.FirstPoint(); }
  // The last index is included in the range, as the loop of Dump shows.
  static Standard_Integer LastPoint(const GeomInt_TheMultiLineOfWLApprox& ML) noexcept { return ML.LastPoint(); }
  static Standard_Integer NbP3d(const GeomInt_TheMultiLineOfWLApprox& ML) noexcept { return ML.NbP3d(); }
  static Standard_Integer NbP2d(const GeomInt_TheMultiLineOfWLApprox& ML) noexcept { return ML.NbP2d(); }

  // Indices go through unchanged, so they run from FirstPoint to LastPoint and need not start at
  // 1.
  static void Value(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                    TColgp_Array1OfPnt& tabPt)
  {
    ML.Value(MPointIndex, tabPt);
  }
  static void Value(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                    TColgp_Array1OfPnt2d& tabPt2d)
  {
    ML.Value(MPointIndex, tabPt2d);
  }
  static void Value(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                    TColgp_Array1OfPnt& tabPt, TColgp_Array1OfPnt2d& tabPt2d)
  {
    ML.Value(MPointIndex, tabPt, tabPt2d);
  }

  // The answer must be tested before tabV is used: false can come with an untouched array (no
  // evaluator) or with a null vector (the evaluator failed).
  static Standard_Boolean Tangency(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                                   TColgp_Array1OfVec& tabV)
  {
    return ML.Tangency(MPointIndex, tabV);
  }
  static Standard_Boolean Tangency(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                                   TColgp_Array1OfVec2d& tabV2d)
  {
    return ML.Tangency(MPointIndex, tabV2d);
  }
  static Standard_Boolean Tangency(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer MPointIndex,
                                   TColgp_Array1OfVec& tabV, TColgp_Array1OfVec2d& tabV2d)
  {
    return ML.Tangency(MPointIndex, tabV, tabV2d);
  }

  Standard_EXPORT static Standard_Boolean Curvature(const GeomInt_TheMultiLineOfWLApprox& ML,
                                                    const Standard_Integer MPointIndex, TColgp_Array1OfVec& tabV);
  Standard_EXPORT static Standard_Boolean Curvature(const GeomInt_TheMultiLineOfWLApprox& ML,
                                                    const Standard_Integer MPointIndex, TColgp_Array1OfVec2d& tabV2d);
  Standard_EXPORT static Standard_Boolean Curvature(const GeomInt_TheMultiLineOfWLApprox& ML,
                                                    const Standard_Integer MPointIndex, TColgp_Array1OfVec& tabV,
                                                    TColgp_Array1OfVec2d& tabV2d);

  // The two unnamed indices play no part: the answer depends only on whether an evaluator is
  // attached. Approx_PointsAdded is therefore no promise for a given range, and MakeMLBetween may
  // still fail on it.
  static Approx_Status WhatStatus(const GeomInt_TheMultiLineOfWLApprox& ML, const Standard_Integer,
                                  const Standard_Integer) noexcept
  {
    return ML.WhatStatus();
  }

  // The result is a separate multi-line on its own walking line, so ML is unchanged. It may carry
  // the same evaluator address, which then has to outlive the result too. Compare its FirstPoint
  // and LastPoint before reading any point.
  static GeomInt_TheMultiLineOfWLApprox MakeMLBetween(const GeomInt_TheMultiLineOfWLApprox& ML,
                                                      const Standard_Integer Low, const Standard_Integer High,
                                                      const Standard_Integer NbPointsToInsert)
  {
    return ML.MakeMLBetween(Low, High, NbPointsToInsert);
  }

  static void Dump(const GeomInt_TheMultiLineOfWLApprox& ML) { ML.Dump(); }
};

#endif
