#include <IGESControl_IGESBoundary.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <Interface_Static.hxx>
#include <Message_Msg.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESControl_IGESBoundary, IGESToBRep_IGESBoundary)

namespace
{
// Appends theNext to the wire data of theAnalyser within theMaxTol; an
// empty next piece is never joined.
Standard_Boolean connect(const Handle(ShapeAnalysis_Wire)& theAnalyser, const Handle(ShapeExtend_WireData)& theNext,
                         const Standard_Real theMaxTol)
{
  if (theNext.IsNull() || theNext->NbEdges() == 0)
    return Standard_False;
  Standard_Real    aGap = 0.0;
  Standard_Boolean isChainReversed = Standard_False, isNextReversed = Standard_False;
  return ShapeAlgo::AlgoContainer()->ConnectNextWire(theAnalyser, theNext, theMaxTol, aGap, isChainReversed,
                                                     isNextReversed);
}

Standard_Boolean isBSpline(const Handle(Standard_Transient)& theEntity)
{
  return !theEntity.IsNull() && theEntity->IsKind(STANDARD_TYPE(IGESGeom_BSplineCurve));
}
} // namespace

IGESControl_IGESBoundary::IGESControl_IGESBoundary() = default;

IGESControl_IGESBoundary::IGESControl_IGESBoundary(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_IGESBoundary(theCS)
{}

Standard_Boolean IGESControl_IGESBoundary::JoinNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                                         const Handle(ShapeExtend_WireData)& theTarget,
                                                         const Handle(ShapeExtend_WireData)& thePiece,
                                                         const Standard_Boolean              theFixFirst,
                                                         const Standard_Real                 theMaxTol)
{
  theAnalyser->Load(theTarget);
  if (theFixFirst && !thePiece.IsNull())
  {
    ShapeFix_Wire aFix;
    aFix.Load(thePiece);
    aFix.ClosedWireMode() = Standard_False; // the piece is an open chain
    aFix.FixConnected(-1.0);
  }
  return connect(theAnalyser, thePiece, theMaxTol);
}

Standard_Boolean IGESControl_IGESBoundary::Transfer(
  Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d, Standard_Boolean& theOkCurve2d,
  const Handle(IGESData_IGESEntity)& theCurve3d, const Handle(ShapeExtend_WireData)& theCurves3d,
  const Standard_Boolean theUseSa3d, const Standard_Boolean theToReverse3d,
  const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d, const Standard_Boolean theToReverse2d,
  const Standard_Integer theNumber, Handle(ShapeExtend_WireData)& theLsewd)
{
  theLsewd                             = new ShapeExtend_WireData;
  Handle(ShapeExtend_WireData) aSewd3d = new ShapeExtend_WireData;
  Handle(ShapeExtend_WireData) aSewd2d = new ShapeExtend_WireData;

  const Standard_Real aPrec   = transferTool.GetEpsGeom() * transferTool.GetUnitFactor();
  const Standard_Real aMaxTol = transferTool.GetMaxTol();

  const Handle(ShapeAnalysis_Wire) aSaw   = new ShapeAnalysis_Wire(theLsewd, face, aPrec);
  const Handle(ShapeAnalysis_Wire) aSaw3d = new ShapeAnalysis_Wire(aSewd3d, face, aPrec);
  const Handle(ShapeAnalysis_Wire) aSaw2d = new ShapeAnalysis_Wire(aSewd2d, face, aPrec);

  Handle(TColStd_HSequenceOfTransient) aSeq3d, aSeq2d;
  Standard_Integer                     aLen3d = 0, aLen2d = 0;
  UnfoldCurves(theCurve3d, theCurves3d, theUseSa3d, theCurves2d, aSeq3d, aSeq2d, aLen3d, aLen2d);

  const auto store = [&]() {
    if (theNumber <= 1 || resultWireData.IsNull())
    {
      resultWireData   = theLsewd;
      resultWireData3d = aSewd3d;
      resultWireData2d = aSewd2d;
    }
  };

  if (aLen3d == 0 && aLen2d == 0)
  {
    // Nothing to translate: the contour then falls back in Check.
    theOkCurve = Standard_False;
    store();
    return Standard_False;
  }

  const Standard_Integer aSurfCurve = transferTool.GetSurfaceCurve();
  Standard_Boolean       isTrans3d = Standard_True, isTrans2d = Standard_True;
  Standard_Boolean       isPrefer3d = Standard_True, isPrefer2d = Standard_True;
  if ((aSurfCurve == -2 && aLen2d > 0) || aLen3d == 0)
    isTrans3d = Standard_False;
  else if ((aSurfCurve == -3 && aLen3d > 0) || aLen2d == 0)
    isTrans2d = Standard_False;
  if (isTrans3d && isTrans2d)
  {
    if (aSurfCurve == 2)
      isPrefer3d = Standard_False;
    else if (aSurfCurve == 3)
      isPrefer2d = Standard_False;
    else if (curvePreference == 2)
      isPrefer3d = Standard_False;
    else if (curvePreference == 3)
      isPrefer2d = Standard_False;
    else
      isPrefer3d = Standard_False;
    if (aLen3d != aLen2d)
    {
      isTrans3d = isPrefer3d;
      isTrans2d = isPrefer2d;
    }
  }

  IGESToBRep_TopoCurve aTC(transferTool);
  const auto           transfer2d = [&](const Handle(Standard_Transient)& theCurve) {
    return aTC.Transfer2dTopoCurve(Handle(IGESData_IGESEntity)::DownCast(theCurve), face, paramTransform,
                                   paramUnitFactor);
  };

  if (isTrans3d && !isTrans2d)
    TransferOnly3d(aTC, theCurve3d, theCurves3d, theUseSa3d, theToReverse3d, aSewd3d, theLsewd);
  else if (isTrans2d && !isTrans3d)
    TransferOnly2d(aTC, theCurves2d, theToReverse2d, aSewd2d, theLsewd);
  else if (isTrans3d && isTrans2d)
  {
    ShapeFix_Edge         aSFE;
    const ShapeBuild_Edge aSBE;
    for (Standard_Integer i = 1; i <= aLen3d; ++i)
    {
      Standard_Boolean isOk3 = Standard_True, isOk2 = Standard_True;

      const Handle(ShapeExtend_WireData) aW3 = new ShapeExtend_WireData;
      aTC.SetBadCase(Standard_False);
      if (theUseSa3d)
        aW3->Add(theCurves3d->Edge(i));
      else
      {
        const TopoDS_Shape aShape = aTC.TransferTopoCurve(Handle(IGESData_IGESEntity)::DownCast(aSeq3d->Value(i)));
        if (aShape.IsNull())
          isOk3 = Standard_False;
        else
        {
          aW3->Add(aShape);
          if (theToReverse3d)
            ReverseCurves3d(aW3);
        }
      }
      const Standard_Boolean isBad3 = aTC.BadCase();
      if (theOkCurve3d)
        theOkCurve3d = connect(aSaw3d, aW3, aMaxTol);

      const Handle(ShapeExtend_WireData) aW2 = new ShapeExtend_WireData;
      aTC.SetBadCase(Standard_False);
      const TopoDS_Shape     aShape2 = transfer2d(aSeq2d->Value(i));
      const Standard_Boolean isBad2  = aTC.BadCase();
      if (aShape2.IsNull())
        isOk2 = Standard_False;
      else
      {
        aW2->Add(aShape2);
        if (theToReverse2d)
          ReverseCurves2d(aW2, face);
        if (theOkCurve2d)
          theOkCurve2d = connect(aSaw2d, aW2, aMaxTol);
      }

      const Standard_Boolean isBSplinePair = !theUseSa3d && isBSpline(aSeq3d->Value(i)) && isBSpline(aSeq2d->Value(i));
      if (isOk3 && isOk2
          && ((isBSplinePair && aW3->NbEdges() != aW2->NbEdges())
              || (!isBSplinePair && (aW3->NbEdges() != 1 || aW2->NbEdges() != 1)) || isBad3 || isBad2))
      {
        isOk3 = isPrefer3d;
        isOk2 = isPrefer2d;
      }

      Handle(ShapeExtend_WireData) aW;
      if (isOk3 && !isOk2)
        aW = aW3;
      else if (isOk2 && !isOk3)
        aW = aW2;
      else if (isOk3 && isOk2)
      {
        aW = aW3;
        const Standard_Integer aNb = std::min(aW3->NbEdges(), aW2->NbEdges());
        for (Standard_Integer j = 1; j <= aNb; ++j)
        {
          const TopoDS_Edge e3 = aW3->Edge(j);
          const TopoDS_Edge e2 = aW2->Edge(j);
          if (!IGESToBRep::TransferPCurve(e2, e3, face))
            continue;
          aSFE.FixReversed2d(e3, face);
          if (Interface_Static::IVal("read.stdsameparameter.mode") != 0)
          {
            Standard_Real aFirst = 0.0, aLast = 0.0;
            BRep_Tool::Range(e3, aFirst, aLast);
            BRep_Builder().SameParameter(e3, Standard_False);
            aSFE.FixSameParameter(e3, std::min(aPrec, std::abs(aLast - aFirst) / 1000.0));
          }
          else
            aSFE.FixSameParameter(e3, 0.0);
          if (BRep_Tool::Tolerance(e3) > aMaxTol)
          {
            ShapeFix_ShapeTolerance().SetTolerance(e3, Precision::Confusion(), TopAbs_SHAPE);
            for (Standard_Integer k = 1; k <= j; ++k)
              aSBE.RemovePCurve(aW3->Edge(k), face);
            if (!isPrefer3d)
              aW = aW2;
            break;
          }
        }
      }

      // Both sub-pieces failed: nothing to join, the piece is rebuilt.
      if (aW.IsNull())
        theOkCurve = Standard_False;
      else if (theOkCurve)
        theOkCurve = connect(aSaw, aW, aMaxTol);

      if (!theOkCurve)
      {
        // The joint failed: the piece becomes one whole fixed wire, which
        // holds every curve, so the loop ends here.
        const Handle(ShapeExtend_WireData) aAll3d = new ShapeExtend_WireData;
        if (theUseSa3d)
          for (Standard_Integer k = 1; k <= aLen3d; ++k)
            aAll3d->Add(theCurves3d->Edge(k));
        else
        {
          for (Standard_Integer k = 1; k <= aLen3d; ++k)
          {
            const TopoDS_Shape aShape =
              aTC.TransferTopoCurve(Handle(IGESData_IGESEntity)::DownCast(aSeq3d->Value(k)));
            if (!aShape.IsNull())
              aAll3d->Add(aShape);
          }
          if (theToReverse3d)
            ReverseCurves3d(aAll3d);
        }
        const Handle(ShapeExtend_WireData) aAll2d = new ShapeExtend_WireData;
        for (Standard_Integer k = 1; k <= aLen2d; ++k)
        {
          const TopoDS_Shape aShape = transfer2d(aSeq2d->Value(k));
          if (!aShape.IsNull())
            aAll2d->Add(aShape);
        }
        if (theToReverse2d)
          ReverseCurves2d(aAll2d, face);

        ShapeFix_Wire aSfw3(aAll3d->Wire(), face, aPrec);
        aSfw3.Perform();
        const TopoDS_Wire aW3Fixed = aSfw3.Wire();
        ShapeFix_Wire     aSfw2(aAll2d->Wire(), face, aPrec);
        aSfw2.Perform();
        const TopoDS_Wire aW2Fixed = aSfw2.Wire();

        const ShapeAnalysis_ShapeTolerance aSAST;
        const Standard_Real                aTol3 = aSAST.Tolerance(aW3Fixed, 1, TopAbs_SHAPE);
        const Standard_Real                aTol2 = aSAST.Tolerance(aW2Fixed, 1, TopAbs_SHAPE);
        aSewd3d                                  = new ShapeExtend_WireData(aW3Fixed);
        aSewd2d                                  = new ShapeExtend_WireData(aW2Fixed);

        // The wire of smaller tolerance (the 2D one on a tie); a wire that
        // kept no edge is never preferred to one that did.
        Standard_Boolean isTake3d = aTol2 > aTol3;
        if (aSewd3d->NbEdges() == 0)
          isTake3d = Standard_False;
        else if (aSewd2d->NbEdges() == 0)
          isTake3d = Standard_True;
        theLsewd->Clear();
        theLsewd->Add(isTake3d ? aW3Fixed : aW2Fixed);
        theOkCurve = theOkCurve3d = theOkCurve2d = Standard_True;
        break;
      }
    }
  }

  if (theNumber <= 1 || resultWireData.IsNull())
    store();
  else
  {
    if (theOkCurve)
      theOkCurve = JoinNextPiece(aSaw, resultWireData, theLsewd, aLen3d > 1 || aLen2d > 1, aMaxTol);
    if (theOkCurve3d)
      theOkCurve3d = JoinNextPiece(aSaw3d, resultWireData3d, aSewd3d, aLen3d > 1, aMaxTol);
    if (theOkCurve2d)
      theOkCurve2d = JoinNextPiece(aSaw2d, resultWireData2d, aSewd2d, aLen2d > 1, aMaxTol);
  }
  return theOkCurve;
}

void IGESControl_IGESBoundary::Check(const Standard_Boolean theResult, const Standard_Boolean theCheckClosure,
                                     const Standard_Boolean theOkCurve3d, const Standard_Boolean theOkCurve2d)
{
  if (resultWireData.IsNull())
    return; // no piece was transferred
  Standard_Boolean    isResult = theResult, isOk3d = theOkCurve3d, isOk2d = theOkCurve2d;
  const Standard_Real aMaxTol  = transferTool.GetMaxTol();

  if (isResult && theCheckClosure)
  {
    const Handle(ShapeAnalysis_Wire) aSaw = new ShapeAnalysis_Wire;
    aSaw->Load(resultWireData);
    aSaw->SetPrecision(aMaxTol);
    aSaw->CheckConnected(1, 0.0);
    if (ShapeExtend::DecodeStatus(aSaw->LastCheckStatus(), ShapeExtend_FAIL))
    {
      aSaw->Load(resultWireData3d);
      aSaw->CheckConnected(1, 0.0);
      if (ShapeExtend::DecodeStatus(aSaw->LastCheckStatus(), ShapeExtend_FAIL))
        isOk3d = Standard_False;
      else
        isOk2d = Standard_False;
      isResult = Standard_False;
    }
  }

  if (!isResult)
  {
    resultWireData->Clear();
    const auto fallBack = [&](const Handle(ShapeExtend_WireData)& theAlternative, const Standard_Integer theKind) {
      Message_Msg aMsg("IGES_1070");
      aMsg.Arg(theKind);
      transferTool.SendWarning(boundaryEntity, aMsg);
      resultWireData = theAlternative;
    };
    if (isOk3d && !resultWireData3d.IsNull() && resultWireData3d->NbEdges() > 0)
      fallBack(resultWireData3d, 3);
    else if (isOk2d && !resultWireData2d.IsNull() && resultWireData2d->NbEdges() > 0)
      fallBack(resultWireData2d, 2);
  }
}
