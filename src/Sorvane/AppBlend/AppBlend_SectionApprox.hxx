// The approximation of a family of sections by one B-spline surface.
//
// The sections are compatible B-spline curves (one degree, one knot vector,
// one pole count) delivered by a section generator, numbered by a line.  The
// surface keeps the sections' structure in U and fits the rows of
// corresponding poles across the sections in V; the 2D poles that travel
// with the sections become 2D B-spline curves in V sharing the surface's V
// knots.  A rational family is fitted as polynomial data: the weighted poles
// and, as extra 2D rows (weight, 0), the weights.
//
// What the generator offers (all const; P is what the line gives for a
// section): GetShape(NbPoles, NbKnots, Degree, NbPoles2d), Knots, Mults,
// Section(P, Poles, DPoles, Poles2d, DPoles2d, Weights, DWeights) returning
// whether the derivatives along the line were given, Section(P, Poles,
// Poles2d, Weights) and Parameter(P).  Of the line: NbPoints() and Point(i).
//
// Runs: Perform(Line, Sections, BSplineFit) by Bezier pieces or by one
// B-spline, PerformSmoothing by variational smoothing, and Perform(Line,
// Sections, MaxSections) segment by segment in coordinates normalised to
// the family's box, the pieces then joined.  The reached tolerances are not
// compared with the asked ones: a run that completes is done.  The degrees
// set by Init hold for every run; a fit of two sections without tangents is
// made of degree 1 for that fit only.
//
// A run reads the process-wide flag of approximation without tangents
// after every section taken with derivatives.  An object serves one thread
// at a time.
#ifndef AppBlend_SectionApprox_HeaderFile
#define AppBlend_SectionApprox_HeaderFile

#include <AppBlend.hxx>
#include <AppBlend_Approx.hxx>
#include <AppDef_BSplineCompute.hxx>
#include <AppDef_Compute.hxx>
#include <AppDef_MultiLine.hxx>
#include <AppDef_MultiPointConstraint.hxx>
#include <AppDef_Variational.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiBSpCurve.hxx>
#include <Approx_MCurvesToBSpCurve.hxx>
#include <Approx_ParametrizationType.hxx>
#include <BSplCLib.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TColgp_SequenceOfArray1OfPnt2d.hxx>
#include <gp.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cfloat>
#include <vector>

// A run goes through four stages: readShape takes the common U structure, encode turns each
// section into a multi-point, an AppDef engine fits the multi-line, and buildSurface turns the
// fitted rows back into poles, weights and 2D curves. The flag done guards the stored result and
// is set only at the end of buildSurface. Init must come before a run on a default-built object,
// whose degrees and tolerances are zero.
template <class TheSectionGenerator, class TheLine>
class AppBlend_SectionApprox : public AppBlend_Approx
{
public:
  DEFINE_STANDARD_ALLOC

  AppBlend_SectionApprox() = default;

  AppBlend_SectionApprox(const Standard_Integer Degmin, const Standard_Integer Degmax, const Standard_Real Tol3d,
                         const Standard_Real Tol2d, const Standard_Integer NbIt,
                         const Standard_Boolean KnownParameters = Standard_False)
  {
    Init(Degmin, Degmax, Tol3d, Tol2d, NbIt, KnownParameters);
  }

  // Puts the parametrisation, the continuity and the smoothing weights back to their defaults, so
  // SetParType, SetContinuity and SetCriteriumWeight have to be called after Init, not before.
  // Results of an earlier run become unreadable because done is cleared.
  void Init(const Standard_Integer Degmin, const Standard_Integer Degmax, const Standard_Real Tol3d,
            const Standard_Real Tol2d, const Standard_Integer NbIt,
            const Standard_Boolean KnownParameters = Standard_False)
  {
    done       = Standard_False;
    dmin       = Degmin;
    dmax       = Degmax;
    tol3d      = Tol3d;
    tol2d      = Tol2d;
    nbit       = NbIt;
    knownp     = KnownParameters;
    myParType  = Approx_ChordLength;
    myContinuity = GeomAbs_C2;
    critweights[0] = 0.4;
    critweights[1] = 0.2;
    critweights[2] = 0.4;
  }

  // Used by Perform with the SpApprox argument when the parameters are not known. The segmented
  // run takes chord length whatever is set here, and smoothing does not read it.
  void                       SetParType(const Approx_ParametrizationType ParType) { myParType = ParType; }
  Approx_ParametrizationType ParType() const { return myParType; }
  // Read by the single B-spline fit and by smoothing; the Bezier and segmented runs ignore it.
  void                       SetContinuity(const GeomAbs_Shape C) { myContinuity = C; }
  GeomAbs_Shape              Continuity() const { return myContinuity; }

  //! Standard_DomainError when a weight is negative (the weights are then
  //! kept).
  void SetCriteriumWeight(const Standard_Real W1, const Standard_Real W2, const Standard_Real W3)
  {
    // All three are tested before the first is stored, so a refused call cannot leave a mixed set.
    if (W1 < 0.0 || W2 < 0.0 || W3 < 0.0)
      throw Standard_DomainError();
    critweights[0] = W1;
    critweights[1] = W2;
    critweights[2] = W3;
  }
  void CriteriumWeight(Standard_Real& W1, Standard_Real& W2, Standard_Real& W3) const
  {
    W1 = critweights[0];
    W2 = critweights[1];
    W3 = critweights[2];
  }

  //! By Bezier pieces, or by one B-spline when SpApprox is true.
  void Perform(const Standard_Handle<TheLine>& Lin, TheSectionGenerator& SecGen, const Standard_Boolean SpApprox = Standard_False)
  {
    InternalPerform(Lin, SecGen, SpApprox, Standard_False);
  }

  //! By variational smoothing; the continuity must be C0, C1 or C2.
  void PerformSmoothing(const Standard_Handle<TheLine>& Lin, TheSectionGenerator& SecGen)
  {
    InternalPerform(Lin, SecGen, Standard_True, Standard_True);
  }

  //! Segment by segment, about NbMaxP sections each; Standard_DomainError
  //! when NbMaxP is below 2.
  void Perform(const Standard_Handle<TheLine>& Lin, TheSectionGenerator& SecGen, const Standard_Integer NbMaxP);

  // A run that returns early raises nothing, so this is how a caller learns of a null line, a bad
  // parameter range or a failed smoothing.
  Standard_Boolean IsDone() const override { return done; }

  void SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree, Standard_Integer& NbUPoles,
                 Standard_Integer& NbVPoles, Standard_Integer& NbUKnots, Standard_Integer& NbVKnots) const override
  {
    checkDone();
    UDegree  = udeg;
    VDegree  = vdeg;
    // ColLength is the number of rows, hence the U count; RowLength is the number of columns,
    // hence the V count.
    NbUPoles = tabPoles->ColLength();
    NbVPoles = tabPoles->RowLength();
    NbUKnots = tabUKnots->Length();
    NbVKnots = tabVKnots->Length();
  }

  void Surface(TColgp_Array2OfPnt& TPoles, TColStd_Array2OfReal& TWeights, TColStd_Array1OfReal& TUKnots,
               TColStd_Array1OfReal& TVKnots, TColStd_Array1OfInteger& TUMults,
               TColStd_Array1OfInteger& TVMults) const override
  {
    checkDone();
    // The values are copied into the caller's arrays, which must have the dimensions given by
    // SurfShape.
    TPoles   = tabPoles->Array2();
    TWeights = tabWeights->Array2();
    TUKnots  = tabUKnots->Array1();
    TVKnots  = tabVKnots->Array1();
    TUMults  = tabUMults->Array1();
    TVMults  = tabVMults->Array1();
  }

  Standard_Integer UDegree() const override
  {
    checkDone();
    return udeg;
  }
  Standard_Integer VDegree() const override
  {
    checkDone();
    return vdeg;
  }
  // The reference points into an array owned by this object. A later successful run replaces that
  // array, so the reference must not be kept across runs.
  const TColgp_Array2OfPnt& SurfPoles() const override
  {
    checkDone();
    return tabPoles->Array2();
  }
  const TColStd_Array2OfReal& SurfWeights() const override
  {
    checkDone();
    return tabWeights->Array2();
  }
  const TColStd_Array1OfReal& SurfUKnots() const override
  {
    checkDone();
    return tabUKnots->Array1();
  }
  const TColStd_Array1OfReal& SurfVKnots() const override
  {
    checkDone();
    return tabVKnots->Array1();
  }
  const TColStd_Array1OfInteger& SurfUMults() const override
  {
    checkDone();
    return tabUMults->Array1();
  }
  const TColStd_Array1OfInteger& SurfVMults() const override
  {
    checkDone();
    return tabVMults->Array1();
  }

  // Counts only the 2D poles that came with the sections; the weight rows of the fit are not
  // included. Zero is a valid answer here, while the other 2D accessors raise for it.
  Standard_Integer NbCurves2d() const override
  {
    checkDone();
    return seqPoles2d.Length();
  }

  void Curves2dShape(Standard_Integer& Degree, Standard_Integer& NbPoles, Standard_Integer& NbKnots) const override
  {
    check2d();
    Degree  = vdeg;
    // The 2D curves come from the same multi-curve as the surface, so their pole count is the
    // surface's V pole count.
    NbPoles = tabPoles->RowLength();
    NbKnots = tabVKnots->Length();
  }

  void Curve2d(const Standard_Integer Index, TColgp_Array1OfPnt2d& TPoles, TColStd_Array1OfReal& TKnots,
               TColStd_Array1OfInteger& TMults) const override
  {
    check2d();
    TPoles = seqPoles2d(Index)->Array1();
    TKnots = tabVKnots->Array1();
    TMults = tabVMults->Array1();
  }

  Standard_Integer Curves2dDegree() const override
  {
    check2d();
    return vdeg;
  }
  const TColgp_Array1OfPnt2d& Curve2dPoles(const Standard_Integer Index) const override
  {
    check2d();
    return seqPoles2d(Index)->Array1();
  }
  const TColStd_Array1OfReal& Curves2dKnots() const override
  {
    check2d();
    return tabVKnots->Array1();
  }
  const TColStd_Array1OfInteger& Curves2dMults() const override
  {
    check2d();
    return tabVMults->Array1();
  }

  void TolReached(Standard_Real& Tol3d, Standard_Real& Tol2d) const override
  {
    // After a segmented run both values are already in model units; after smoothing the 2D value
    // is 0.
    checkDone();
    Tol3d = tol3dreached;
    Tol2d = tol2dreached;
  }

  //! The reached 3D tolerance, whatever the index.
  Standard_Real TolCurveOnSurf(const Standard_Integer) const override { return tol3dreached; }

private:
  // Per-coordinate affine maps v -> scale v + offset into the fitting space.
  struct Normalisation
  {
    // The defaults are the identity. A scale must never be zero, because results are mapped back
    // with (v - offset) / scale.
    Standard_Real              scale[3]  = {1.0, 1.0, 1.0};
    Standard_Real              offset[3] = {0.0, 0.0, 0.0};
    // 2D pole j uses entry 2(j - 1) for its first coordinate and the next entry for its second:
    // pole 3 uses entries 4 and 5.
    std::vector<Standard_Real> scale2d, offset2d; // 2 per 2D pole index
  };

  // The work arrays of one run, filled section by section.
  struct Work
  {
    // Sections without 2D poles still get one-element 2D arrays, since an array from 1 to 0 is not
    // a valid range to allocate. The arrays poles to dweights receive the generator's output;
    // hpoles to vecs2d hold what goes to the fit.
    Work(const Standard_Integer NbUPoles, const Standard_Integer NbPoles2d)
        : poles(1, NbUPoles), dpoles(1, NbUPoles), poles2d(1, std::max(1, NbPoles2d)),
          dpoles2d(1, std::max(1, NbPoles2d)), weights(1, NbUPoles), dweights(1, NbUPoles), hpoles(1, NbUPoles),
          hvecs(1, NbUPoles), pts2d(1, NbPoles2d + NbUPoles), vecs2d(1, NbPoles2d + NbUPoles), nbPoles2d(NbPoles2d)
    {
    }
    TColgp_Array1OfPnt   poles;
    TColgp_Array1OfVec   dpoles;
    TColgp_Array1OfPnt2d poles2d;
    TColgp_Array1OfVec2d dpoles2d;
    TColStd_Array1OfReal weights, dweights;
    TColgp_Array1OfPnt   hpoles;
    TColgp_Array1OfVec   hvecs;
    // The sections' own 2D points come first and the weights, as points (w, 0), after them.
    // buildSurface relies on this order.
    TColgp_Array1OfPnt2d pts2d;
    TColgp_Array1OfVec2d vecs2d;
    // The true count, which may be 0; the length of poles2d cannot be used for it.
    Standard_Integer     nbPoles2d;
  };

  void checkDone() const
  {
    if (!done)
      throw StdFail_NotDone();
  }
  void check2d() const
  {
    // A missing result is reported before missing 2D curves, so the two causes raise different
    // exceptions.
    checkDone();
    if (seqPoles2d.Length() == 0)
      throw Standard_DomainError();
  }

  void InternalPerform(const Standard_Handle<TheLine>& Lin, TheSectionGenerator& SecGen, const Standard_Boolean SpApprox,
                       const Standard_Boolean UseVariational);

  //! Reads the sections' shape, U knots and multiplicities.
  void readShape(const TheSectionGenerator& SecGen, Standard_Integer& NbUPoles, Standard_Integer& NbPoles2d)
  {
    Standard_Integer NbUKnots = 0;
    // The degree, knots and multiplicities go straight into the members before the fit is known to
    // succeed. Callers must therefore have cleared done, or new U data could be read together with
    // old poles.
    SecGen.GetShape(NbUPoles, NbUKnots, udeg, NbPoles2d);
    tabUKnots = new TColStd_HArray1OfReal(1, NbUKnots);
    tabUMults = new TColStd_HArray1OfInteger(1, NbUKnots);
    SecGen.Knots(tabUKnots->ChangeArray1());
    SecGen.Mults(tabUMults->ChangeArray1());
  }

  //! Takes the section of line point P (with derivatives when WithTgt) and
  //! encodes it as a multi-point; answers whether it carries tangents.
  static Standard_Boolean encode(const TheSectionGenerator& SecGen, const Standard_Integer P,
                                 const Standard_Boolean WithTgt, const Normalisation& Nz, Work& W,
                                 AppDef_MultiPointConstraint& MP)
  {
    Standard_Boolean tgt = Standard_False;
    if (WithTgt)
    {
      tgt = SecGen.Section(P, W.poles, W.dpoles, W.poles2d, W.dpoles2d, W.weights, W.dweights);
      // The flag overrides the generator's answer: the derivatives have been computed but are
      // dropped, and the section then counts as a point to pass through.
      if (AppBlend_GetContextApproxWithNoTgt())
        tgt = Standard_False;
    }
    else
      SecGen.Section(P, W.poles, W.poles2d, W.weights);

    const Standard_Integer n2d = W.nbPoles2d;
    for (Standard_Integer j = 1; j <= n2d; ++j)
    {
      // Points take scale and offset, derivatives only the scale, because the constant offset
      // disappears on differentiation.
      const Standard_Real sx = Nz.scale2d[2 * (j - 1)], sy = Nz.scale2d[2 * (j - 1) + 1];
      W.pts2d(j).SetCoord(sx * W.poles2d(j).X() + Nz.offset2d[2 * (j - 1)],
                          sy * W.poles2d(j).Y() + Nz.offset2d[2 * (j - 1) + 1]);
      if (tgt)
        W.vecs2d(j).SetCoord(sx * W.dpoles2d(j).X(), sy * W.dpoles2d(j).Y());
    }
    for (Standard_Integer j = 1; j <= W.poles.Length(); ++j)
    {
      // The fit works on weighted poles, so that a rational family becomes polynomial. The map is
      // applied after the weighting and has to be undone before the division by the weight. With
      // the identity map, weight 2 and x = 3 give 6.
      const gp_XYZ H = W.weights(j) * W.poles(j).XYZ();
      W.hpoles(j).SetCoord(Nz.scale[0] * H.X() + Nz.offset[0], Nz.scale[1] * H.Y() + Nz.offset[1],
                           Nz.scale[2] * H.Z() + Nz.offset[2]);
      // Weights are never scaled, so they need no mapping back after the fit.
      W.pts2d(n2d + j).SetCoord(W.weights(j), 0.0);
      if (tgt)
      {
        // Product rule for the weighted pole: (wP)' = w'P + wP'. With w = 2, w' = 1, x = 3 and x'
        // = 4 the tangent is 1*3 + 2*4 = 11.
        const gp_XYZ D = W.dweights(j) * W.poles(j).XYZ() + W.weights(j) * W.dpoles(j).XYZ();
        W.hvecs(j).SetCoord(Nz.scale[0] * D.X(), Nz.scale[1] * D.Y(), Nz.scale[2] * D.Z());
        W.vecs2d(n2d + j).SetCoord(W.dweights(j), 0.0);
      }
    }
    // Vectors left in W by an earlier section are not passed on when this one has no tangents.
    if (tgt)
      MP = AppDef_MultiPointConstraint(W.hpoles, W.pts2d, W.hvecs, W.vecs2d);
    else
      MP = AppDef_MultiPointConstraint(W.hpoles, W.pts2d);
    return tgt;
  }

  //! The V parameters in [0, 1] of the line points First..Last from the
  //! generator's parameters.
  // At least two sections, the last at a larger parameter than the first:
  // the surface is laid out over that range.
  static Standard_Boolean spansParameters(const Standard_Handle<TheLine>& Lin, const TheSectionGenerator& SecGen)
  {
    const Standard_Integer N = Lin->NbPoints();
    // The count is tested first, so an empty line is never asked for a point. Only the two ends
    // are compared, and the test applies even when the parameters are not declared known.
    return N >= 2 && SecGen.Parameter(Lin->Point(1)) < SecGen.Parameter(Lin->Point(N));
  }

  static math_Vector knownParameters(const Standard_Handle<TheLine>& Lin, const TheSectionGenerator& SecGen,
                                     const Standard_Integer First, const Standard_Integer Last)
  {
    // The formula divides by Ul - Uf, so the parameters at the two ends must differ as soon as
    // there is a section between them. spansParameters establishes this for the whole line; for a
    // segment it depends on the generator's parameters increasing.
    const Standard_Integer n  = Last - First + 1;
    const Standard_Real    Uf = SecGen.Parameter(Lin->Point(First));
    const Standard_Real    Ul = SecGen.Parameter(Lin->Point(Last));
    math_Vector            T(1, n);
    // The ends are set exactly instead of being computed, so rounding cannot move them. Parameters
    // 2, 3 and 6 give 0, 0.25 and 1.
    T(1) = 0.0;
    T(n) = 1.0;
    for (Standard_Integer i = 2; i < n; ++i)
      T(i) = (SecGen.Parameter(Lin->Point(First + i - 1)) - Uf) / (Ul - Uf);
    return T;
  }

  //! The degrees of a fit: two sections without tangents give degree 1.
  void fitDegrees(const Standard_Integer NbSect, const AppParCurves_Constraint C1,
                  const AppParCurves_Constraint C2, Standard_Integer& Dmin, Standard_Integer& Dmax) const
  {
    // Works on copies, so the degrees given to Init survive for the next fit.
    Dmin = dmin;
    Dmax = dmax;
    if (NbSect == 2)
    {
      // Two points fix only a straight segment, so the minimum must drop to 1. A tangent at either
      // end adds data and keeps dmax: Init degrees 3 to 8 become 1 to 8 with a tangent, and 1 to 1
      // without.
      Dmin = 1;
      if (C1 == AppParCurves_ConstraintPass && C2 == AppParCurves_ConstraintPass)
        Dmax = 1;
    }
  }

  //! Builds the stored surface and 2D curves from the fitted multi-curve;
  //! false when a fitted weight is not positive.
  Standard_Boolean buildSurface(const AppParCurves_MultiBSpCurve& MC, const Standard_Integer NbUPoles,
                                const Standard_Integer NbPoles2d, Handle(TColStd_HArray1OfReal) VKnots)
  {
    // The multi-curve holds the 3D rows first, then the sections' 2D rows, then the weight rows.
    // Poles and weights are built in local arrays, so a refusal in the loop leaves the stored
    // arrays and done as they were.
    const Standard_Integer NbVPoles = MC.NbPoles();
    Handle(TColgp_HArray2OfPnt)   Poles   = new TColgp_HArray2OfPnt(1, NbUPoles, 1, NbVPoles);
    Handle(TColStd_HArray2OfReal) Weights = new TColStd_HArray2OfReal(1, NbUPoles, 1, NbVPoles);
    TColgp_Array1OfPnt            Q(1, NbVPoles);
    TColgp_Array1OfPnt2d          Wr(1, NbVPoles);
    for (Standard_Integer j = 1; j <= NbUPoles; ++j)
    {
      MC.Curve(j, Q);
      // With 4 U poles and 2 2D poles, the weights of row 3 are curve 4 + 2 + 3 = 9.
      MC.Curve(NbUPoles + NbPoles2d + j, Wr);
      for (Standard_Integer k = 1; k <= NbVPoles; ++k)
      {
        const Standard_Real w = Wr(k).X();
        // A weight that fits to zero or below makes no surface.
        if (w <= gp::Resolution())
          return Standard_False;
        // Undoes the weighting made by encode: a fitted coordinate 6 with weight 2 gives the pole
        // coordinate 3.
        Poles->SetValue(j, k, gp_Pnt(Q(k).XYZ() / w));
        Weights->SetValue(j, k, w);
      }
    }
    const TColStd_Array1OfInteger& M = MC.Multiplicities();
    Handle(TColStd_HArray1OfInteger) VMults = new TColStd_HArray1OfInteger(M.Lower(), M.Upper());
    VMults->ChangeArray1() = M;
    for (Standard_Integer j = 1; j <= NbPoles2d; ++j)
    {
      Handle(TColgp_HArray1OfPnt2d) C = new TColgp_HArray1OfPnt2d(1, NbVPoles);
      MC.Curve(NbUPoles + j, C->ChangeArray1());
      // Appends to the sequence, so each run has to clear it beforehand or curves of an earlier
      // run would stay in front.
      seqPoles2d.Append(C);
    }
    vdeg       = MC.Degree();
    tabPoles   = Poles;
    tabWeights = Weights;
    tabVKnots  = VKnots;
    tabVMults  = VMults;
    // Set after all the members above, since it opens the accessors to them. The runs ignore the
    // returned value and rely on this flag.
    done       = Standard_True;
    return Standard_True;
  }

  static Handle(TColStd_HArray1OfReal) copyKnots(const AppParCurves_MultiBSpCurve& MC)
  {
    // The copy lets a run move the knots to another range without writing into the fitted
    // multi-curve.
    const TColStd_Array1OfReal&   K = MC.Knots();
    Handle(TColStd_HArray1OfReal) H = new TColStd_HArray1OfReal(K.Lower(), K.Upper());
    H->ChangeArray1()               = K;
    return H;
  }

  // Cleared at the start of each run and by Init; while it is false the stored arrays may be null
  // or belong to different runs.
  Standard_Boolean                  done   = Standard_False;
  Standard_Integer                  dmin   = 0;
  Standard_Integer                  dmax   = 0;
  Standard_Real                     tol3d  = 0.0;
  Standard_Real                     tol2d  = 0.0;
  // Zero makes the single B-spline fit a plain least-squares one, without optimising the
  // parameters.
  Standard_Integer                  nbit   = 0;
  Standard_Integer                  udeg   = 0;
  Standard_Integer                  vdeg   = 0;
  // When true, the fits other than smoothing use the generator's parameters, and the V knots are
  // moved to the generator's range.
  Standard_Boolean                  knownp = Standard_False;
  // Rows run along U and columns along V, as in tabWeights; these are true poles, already divided
  // by their weights.
  Handle(TColgp_HArray2OfPnt)       tabPoles;
  Handle(TColStd_HArray2OfReal)     tabWeights;
  Handle(TColStd_HArray1OfReal)     tabUKnots;
  Handle(TColStd_HArray1OfReal)     tabVKnots;
  Handle(TColStd_HArray1OfInteger)  tabUMults;
  Handle(TColStd_HArray1OfInteger)  tabVMults;
  // One array per 2D pole index, each as long as a row of tabPoles.
  TColgp_SequenceOfArray1OfPnt2d    seqPoles2d;
  Standard_Real                     tol3dreached = 0.0;
  Standard_Real                     tol2dreached = 0.0;
  Approx_ParametrizationType        myParType    = Approx_ChordLength;
  GeomAbs_Shape                     myContinuity = GeomAbs_C2;
  Standard_Real                     critweights[3] = {0.4, 0.2, 0.4};
};


// Fits the whole line at once. SpApprox chooses between Bezier pieces and one B-spline, and
// UseVariational, which is passed only with SpApprox true, chooses smoothing. The three branches
// share the encoding before them and the surface building after them; each must leave the fitted
// multi-curve in Result and the errors in the two reached tolerances.
template <class TheSectionGenerator, class TheLine>
void AppBlend_SectionApprox<TheSectionGenerator, TheLine>::InternalPerform(const Standard_Handle<TheLine>& Lin,
                                                                           TheSectionGenerator&   SecGen,
                                                                           const Standard_Boolean SpApprox,
                                                                           const Standard_Boolean UseVariational)
{
  // Comes before the tests, so that a refused call does not leave an earlier result looking like
  // its own.
  done = Standard_False;
  if (Lin.IsNull() || !spansParameters(Lin, SecGen))
    return;
  seqPoles2d.Clear();
  const Standard_Integer N = Lin->NbPoints();
  Standard_Integer       NbUPoles = 0, NbPoles2d = 0;
  readShape(SecGen, NbUPoles, NbPoles2d);

  Work          W(NbUPoles, NbPoles2d);
  // No normalisation in this run: the sections are fitted in model units and the errors need no
  // conversion.
  Normalisation Nz;
  Nz.scale2d.assign(2 * std::max(1, NbPoles2d), 1.0);
  Nz.offset2d.assign(2 * std::max(1, NbPoles2d), 0.0);
  AppDef_MultiLine            ML(N);
  AppDef_MultiPointConstraint MP;

  // The ends are asked for derivatives in every mode, and the answer decides whether the fit must
  // be tangent there or only pass through the section.
  const AppParCurves_Constraint Cfirst =
      encode(SecGen, Lin->Point(1), Standard_True, Nz, W, MP) ? AppParCurves_ConstraintTangency
                                                               : AppParCurves_ConstraintPass;
  ML.SetValue(1, MP);
  for (Standard_Integer i = 2; i < N; ++i)
  {
    // Inner sections are taken with derivatives only for the Bezier run; the B-spline and
    // smoothing runs see tangents at the two ends alone.
    encode(SecGen, Lin->Point(i), !SpApprox, Nz, W, MP);
    ML.SetValue(i, MP);
  }
  const AppParCurves_Constraint Clast =
      encode(SecGen, Lin->Point(N), Standard_True, Nz, W, MP) ? AppParCurves_ConstraintTangency
                                                               : AppParCurves_ConstraintPass;
  ML.SetValue(N, MP);

  Standard_Integer Dmin, Dmax;
  fitDegrees(N, Cfirst, Clast, Dmin, Dmax);

  AppParCurves_MultiBSpCurve Result;
  if (!SpApprox)
  {
    // Known parameters are used with pure least squares, which keeps them fixed. Otherwise
    // myParType gives the starting parameters and up to nbit iterations may move them.
    AppDef_Compute Engine =
        knownp ? AppDef_Compute(knownParameters(Lin, SecGen, 1, N), Dmin, Dmax, tol3d, tol2d, nbit, Standard_True,
                                Standard_True)
               : AppDef_Compute(Dmin, Dmax, tol3d, tol2d, nbit, Standard_True, myParType, Standard_False);
    Engine.SetConstraints(Cfirst, Clast);
    Engine.Perform(ML);
    tol3dreached = tol2dreached = 0.0;
    // The surface is only as good as its worst piece: piece errors 1e-4 and 3e-4 are reported as
    // 3e-4.
    for (Standard_Integer i = 1; i <= Engine.NbMultiCurves(); ++i)
    {
      Standard_Real e3, e2;
      Engine.Error(i, e3, e2);
      tol3dreached = std::max(tol3dreached, e3);
      tol2dreached = std::max(tol2dreached, e2);
    }
    // Joins the Bezier pieces into one B-spline multi-curve.
    Result = Engine.SplineValue();
  }
  else if (!UseVariational)
  {
    AppDef_BSplineCompute Engine(Dmin, Dmax, tol3d, tol2d, nbit, Standard_True, myParType, nbit == 0);
    // The engine takes the continuity as an order. Shapes other than C0, C1 and C2 ask for order
    // 3.
    switch (myContinuity)
    {
      case GeomAbs_C0: Engine.SetContinuity(0); break;
      case GeomAbs_C1: Engine.SetContinuity(1); break;
      case GeomAbs_C2: Engine.SetContinuity(2); break;
      default: Engine.SetContinuity(3); break;
    }
    Engine.SetConstraints(Cfirst, Clast);
    if (knownp)
    {
      // The second Init replaces the parametrisation and switches to pure least squares, so that
      // the parameters given next are kept as they are. SetParameters has to follow it.
      Engine.Init(Dmin, Dmax, tol3d, tol2d, nbit, Standard_True, Approx_IsoParametric, Standard_True);
      Engine.SetParameters(knownParameters(Lin, SecGen, 1, N));
    }
    Engine.Perform(ML);
    Engine.Error(tol3dreached, tol2dreached);
    Result = Engine.Value();
  }
  else
  {
    // Inner sections carry no constraint, so the smoother may pass near them; only the ends are
    // imposed.
    Handle(AppParCurves_HArray1OfConstraintCouple) Couples = new AppParCurves_HArray1OfConstraintCouple(1, N);
    for (Standard_Integer i = 1; i <= N; ++i)
      Couples->SetValue(i, AppParCurves_ConstraintCouple(i, AppParCurves_ConstraintNone));
    Couples->ChangeValue(1).SetConstraint(Cfirst);
    Couples->ChangeValue(N).SetConstraint(Clast);
    // The degree, segment count, continuity, tolerance and iteration count given here are starting
    // values, replaced by the setters below before Approximate runs.
    AppDef_Variational Smoother(ML, 1, N, Couples, 14, 100, GeomAbs_C2, Standard_False, Standard_True, 1.0, 2);
    Smoother.SetMaxDegree(dmax);
    Smoother.SetContinuity(myContinuity);
    Smoother.SetMaxSegment(1000);
    Smoother.SetTolerance(tol3d);
    Smoother.SetWithMinMax(Standard_False);
    Smoother.SetWithCutting(Standard_True);
    Smoother.SetNbIterations(nbit);
    Smoother.SetCriteriumWeight(critweights[0], critweights[1], critweights[2]);
    // Too many constraints for the allowed degree and segments end the run quietly, with done
    // still false.
    if (!Smoother.IsCreated() || Smoother.IsOverConstrained())
      return;
    // A failure raised inside Approximate becomes a run that is not done, as for the other
    // refusals. Exceptions from the steps outside this block reach the caller.
    try
    {
      Smoother.Approximate();
    }
    catch (const Standard_Failure&)
    {
      return;
    }
    if (!Smoother.IsDone())
      return;
    // The smoother's single maximum error is taken as the 3D one, and no separate 2D error is
    // recorded.
    tol3dreached = Smoother.MaxError();
    tol2dreached = 0.0;
    Result       = Smoother.Value();
  }

  Handle(TColStd_HArray1OfReal) VKnots = copyKnots(Result);
  // The known parameters were brought to [0, 1] for the fit, so the knots are stretched back
  // linearly: over the range 2 to 6 a knot 0.25 becomes 3. Smoothing did not use those parameters
  // and keeps its own knots.
  if (knownp && !UseVariational)
    BSplCLib::Reparametrize(SecGen.Parameter(Lin->Point(1)), SecGen.Parameter(Lin->Point(N)),
                            VKnots->ChangeArray1());
  buildSurface(Result, NbUPoles, NbPoles2d, VKnots);
}

// Makes two passes over the sections: the first finds the box for the normalisation, the second
// encodes and fits each segment. Neighbouring segments share a section, and their pieces are
// mapped back to model space and appended to Joiner in line order, which makes one B-spline of
// them.
template <class TheSectionGenerator, class TheLine>
void AppBlend_SectionApprox<TheSectionGenerator, TheLine>::Perform(const Standard_Handle<TheLine>& Lin,
                                                                   TheSectionGenerator&   SecGen,
                                                                   const Standard_Integer NbMaxP)
{
  done = Standard_False;
  // This test precedes the one on NbMaxP, so a line that cannot be used returns quietly even with
  // a bad segment size.
  if (Lin.IsNull() || !spansParameters(Lin, SecGen))
    return;
  // Below two sections per segment a segment may hold a single section.
  if (NbMaxP < 2)
    throw Standard_DomainError();
  // Both are running maxima over all the pieces of all the segments, so they are reset once here
  // and not inside the loops.
  tol3dreached = tol2dreached = 0.0;
  seqPoles2d.Clear();
  const Standard_Integer N = Lin->NbPoints();
  Standard_Integer       NbUPoles = 0, NbPoles2d = 0;
  readShape(SecGen, NbUPoles, NbPoles2d);
  Work W(NbUPoles, NbPoles2d);

  // The box of the poles and of each 2D pole index.
  const Standard_Integer n2 = std::max(1, NbPoles2d);
  // The box starts inverted, so the first pole sets both of its bounds.
  Standard_Real          lo[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, hi[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  std::vector<Standard_Real> lo2(2 * n2, DBL_MAX), hi2(2 * n2, -DBL_MAX);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    // Only the poles matter in this pass, so the answer about derivatives is ignored. Each section
    // is asked for again when it is encoded.
    SecGen.Section(Lin->Point(i), W.poles, W.dpoles, W.poles2d, W.dpoles2d, W.weights, W.dweights);
    for (Standard_Integer j = 1; j <= NbUPoles; ++j)
      for (Standard_Integer c = 0; c < 3; ++c)
      {
        lo[c] = std::min(lo[c], W.poles(j).Coord(c + 1));
        hi[c] = std::max(hi[c], W.poles(j).Coord(c + 1));
      }
    for (Standard_Integer j = 1; j <= NbPoles2d; ++j)
      for (Standard_Integer c = 0; c < 2; ++c)
      {
        lo2[2 * (j - 1) + c] = std::min(lo2[2 * (j - 1) + c], W.poles2d(j).Coord(c + 1));
        hi2[2 * (j - 1) + c] = std::max(hi2[2 * (j - 1) + c], W.poles2d(j).Coord(c + 1));
      }
  }
  Normalisation Nz;
  Nz.scale2d.assign(2 * n2, 1.0);
  Nz.offset2d.assign(2 * n2, 0.0);
  // A direction that is thin compared with the tolerance keeps the identity, which avoids
  // magnifying it and, for a positive tol3d, dividing by a zero extent. With tol3d = 1e-4 the
  // limit is 0.1; x from 10 to 30 gives scale 0.05 and offset -0.5, so 10 goes to 0 and 30 to 1.
  for (Standard_Integer c = 0; c < 3; ++c)
    if (hi[c] - lo[c] >= 1000.0 * tol3d)
    {
      Nz.scale[c]  = 1.0 / (hi[c] - lo[c]);
      Nz.offset[c] = -lo[c] * Nz.scale[c];
    }
  // The bound is the true count, so the filler entries present when there are no 2D poles keep the
  // identity and their inverted box is not used.
  for (Standard_Integer k = 0; k < 2 * NbPoles2d; ++k)
    if (hi2[k] - lo2[k] >= 1000.0 * tol2d)
    {
      Nz.scale2d[k]  = 1.0 / (hi2[k] - lo2[k]);
      Nz.offset2d[k] = -lo2[k] * Nz.scale2d[k];
    }

  // Collects the V value at each boundary between pieces, beginning with the first section's
  // parameter; used only when the parameters are known.
  TColStd_SequenceOfReal VParams;
  if (knownp)
    VParams.Append(SecGen.Parameter(Lin->Point(1)));

  // Segments of about NbMaxP sections; consecutive ones share a section.
  Standard_Integer nbseg = N / NbMaxP, rest = N - nbseg * NbMaxP, count = NbMaxP;
  // A remainder gets a segment of its own if the segments then stay longer than two thirds of
  // NbMaxP. With N = 10 and NbMaxP = 4, count becomes 3, above 8 / 3 = 2, so there are 3 segments
  // and rest = 1. With N = 11 and NbMaxP = 10, count would be 5, not above 6, so one segment takes
  // all 11.
  if (nbseg > 0 && rest > 0)
  {
    count = N / (nbseg + 1);
    if (count > (2 * NbMaxP) / 3)
    {
      ++nbseg;
      rest = N - nbseg * count;
    }
    else
      count = NbMaxP;
  }
  else if (nbseg == 0)
  {
    // Fewer sections than NbMaxP make one segment; rest equals N here because nbseg was 0.
    nbseg = 1;
    count = rest;
    rest  = 0;
  }
  std::vector<Standard_Integer> segFirst(nbseg), segCount(nbseg);
  {
    // The remaining sections are handed to the first segments until none is left: rest = 5 over 3
    // segments adds 2, 2 and 1.
    const Standard_Integer extra = rest / nbseg + 1;
    Standard_Integer       first = 1;
    for (Standard_Integer k = 0; k < nbseg; ++k)
    {
      segFirst[k]              = first;
      const Standard_Integer add = std::min(extra, rest);
      if (rest > 0)
        rest -= add;
      // The extra 1 is the section shared with the next segment, whose start therefore moves on by
      // one less than this count. N = 10 and NbMaxP = 4 give sections 1 to 5, 5 to 8 and 8 to 10.
      segCount[k] = count + add + 1;
      first += add + count;
    }
    // The last segment has no successor to share a section with; without this it would read past
    // the end of the line.
    segCount[nbseg - 1] -= 1;
  }

  Approx_MCurvesToBSpCurve Joiner;
  AppDef_MultiPointConstraint MP;
  for (Standard_Integer k = 0; k < nbseg; ++k)
  {
    const Standard_Integer d = segFirst[k], n = segCount[k];
    AppDef_MultiLine       ML(n);
    // Both are set in the loop below, since a segment has at least two sections.
    AppParCurves_Constraint Cfirst = AppParCurves_ConstraintNone, Clast = AppParCurves_ConstraintNone;
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      // Unlike the single B-spline run, this one asks for derivatives at every section. A shared
      // section is encoded once for each of its two segments, so both are fitted to the same end
      // data.
      const Standard_Boolean tgt = encode(SecGen, Lin->Point(d + i - 1), Standard_True, Nz, W, MP);
      ML.SetValue(i, MP);
      if (i == 1)
        Cfirst = tgt ? AppParCurves_ConstraintTangency : AppParCurves_ConstraintPass;
      if (i == n)
        Clast = tgt ? AppParCurves_ConstraintTangency : AppParCurves_ConstraintPass;
    }
    Standard_Integer Dmin, Dmax;
    // Decided per segment: a short segment of two sections may be of degree 1 while the others use
    // the full range.
    fitDegrees(n, Cfirst, Clast, Dmin, Dmax);

    const Standard_Real Uf = knownp ? SecGen.Parameter(Lin->Point(d)) : 0.0;
    const Standard_Real Ul = knownp ? SecGen.Parameter(Lin->Point(d + n - 1)) : 0.0;
    // Known parameters are brought to [0, 1] within the segment, not over the whole line; the true
    // range is restored through VParams.
    AppDef_Compute      Engine =
        knownp ? AppDef_Compute(knownParameters(Lin, SecGen, d, d + n - 1), Dmin, Dmax, tol3d, tol2d, nbit,
                                Standard_True, Standard_True)
               : AppDef_Compute(Dmin, Dmax, tol3d, tol2d, nbit, Standard_True, Approx_ChordLength, Standard_False);
    Engine.SetConstraints(Cfirst, Clast);
    Engine.Perform(ML);

    const Standard_Integer     nbPieces = Engine.NbMultiCurves();
    std::vector<Standard_Real> lengths;
    Standard_Real              total = 0.0;
    for (Standard_Integer p = 1; p <= nbPieces; ++p)
    {
      // The piece is changed in place, inside the engine, from the fitting space to model space.
      AppParCurves_MultiCurve& MC = Engine.ChangeValue(p);
      Standard_Real            e3, e2;
      Engine.Error(p, e3, e2);
      // The engine measures in the fitting space, so the error is divided by the scale, and the
      // direction with the largest result counts: e3 = 1e-4 with scale 0.05 is 2e-3 in the model.
      for (Standard_Integer c = 0; c < 3; ++c)
        tol3dreached = std::max(tol3dreached, e3 / Nz.scale[c]);
      // Each coordinate takes the inverse map as an offset followed by a factor. Scale 0.05 and
      // offset -0.5 give 10 and 20, so 0 returns to 10 and 1 to 30. The weight rows are left out
      // because encode did not scale them.
      for (Standard_Integer j = 1; j <= NbUPoles; ++j)
        MC.Transform(j, -Nz.offset[0] / Nz.scale[0], 1.0 / Nz.scale[0], -Nz.offset[1] / Nz.scale[1],
                     1.0 / Nz.scale[1], -Nz.offset[2] / Nz.scale[2], 1.0 / Nz.scale[2]);
      for (Standard_Integer j = 1; j <= NbPoles2d; ++j)
      {
        const Standard_Real sx = Nz.scale2d[2 * (j - 1)], sy = Nz.scale2d[2 * (j - 1) + 1];
        MC.Transform2d(NbUPoles + j, -Nz.offset2d[2 * (j - 1)] / sx, 1.0 / sx, -Nz.offset2d[2 * (j - 1) + 1] / sy,
                       1.0 / sy);
        // Without 2D poles this is not reached and the 2D tolerance stays 0.
        tol2dreached = std::max(tol2dreached, std::max(e2 / sx, e2 / sy));
      }
      // Appended after the maps back, so that Joiner works on pieces in model space.
      Joiner.Append(MC);
      // Lengths are needed only to place joints inside a segment; a single piece ends at the
      // segment's own end.
      if (knownp && nbPieces > 1)
      {
        // The extent of the piece across the sections: the longest span of
        // a homogeneous pole row.
        const Standard_Integer np = MC.NbPoles();
        TColgp_Array1OfPnt     Q(1, np);
        Standard_Real          len = 0.0;
        for (Standard_Integer j = 1; j <= NbUPoles; ++j)
        {
          MC.Curve(j, Q);
          len = std::max(len, Q(1).Distance(Q(np)));
        }
        lengths.push_back(len);
        total += len;
      }
    }
    if (knownp)
    {
      Standard_Real U = Uf;
      // The last piece is left out, its end being the exact Ul appended below. Writing p + 1 on
      // the left keeps the unsigned comparison valid when lengths is empty.
      for (size_t p = 0; p + 1 < lengths.size(); ++p)
      {
        // The parameter range is shared in proportion to the lengths, or equally if all are zero.
        // Lengths 1 and 3 over the range 2 to 6 put the joint at 2 + 1/4 * 4 = 3.
        U += (total > 0.0 ? lengths[p] / total : 1.0 / Standard_Real(lengths.size())) * (Ul - Uf);
        VParams.Append(U);
      }
      VParams.Append(Ul);
    }
  }

  Joiner.Perform();
  const AppParCurves_MultiBSpCurve& Result = Joiner.Value();
  Handle(TColStd_HArray1OfReal)     VKnots = copyKnots(Result);
  if (knownp)
  {
    TColStd_Array1OfReal& K = VKnots->ChangeArray1();
    // One value per knot means that each piece boundary has its own, and the knots then take the
    // sections' parameters exactly. If the counts differ, the joined curve's own knots are only
    // stretched linearly to the range of the line.
    if (VParams.Length() == K.Length())
    {
      // VParams counts from 1 while K starts at its own lower bound. Only the knot values change;
      // the multiplicities still apply.
      for (Standard_Integer i = 1; i <= K.Length(); ++i)
        K(K.Lower() + i - 1) = VParams(i);
    }
    else
      BSplCLib::Reparametrize(SecGen.Parameter(Lin->Point(1)), SecGen.Parameter(Lin->Point(N)), K);
  }
  // The run ends here, done or not; a fitted weight at zero or below leaves done false.
  buildSurface(Result, NbUPoles, NbPoles2d, VKnots);
}

#endif
