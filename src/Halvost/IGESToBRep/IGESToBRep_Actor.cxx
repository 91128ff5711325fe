#include <IGESToBRep_Actor.hxx>

#include <BRepLib.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <Message_Msg.hxx>
#include <Message_ProgressSentry.hxx>
#include <ShapeExtend_Explorer.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <XSAlgo.hxx>

#include <algorithm>
#include <new>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_Actor, Transfer_ActorOfTransientProcess)

namespace
{
// The entities the actor translates, by type and form.
Standard_Boolean isTranslatable(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (theEnt.IsNull())
    return Standard_False;
  if (IGESToBRep::IsCurveAndSurface(theEnt))
    return Standard_True;
  const Standard_Integer aType = theEnt->TypeNumber(), aForm = theEnt->FormNumber();
  if (aType == 402)
    return aForm == 1 || aForm == 7 || aForm == 14 || aForm == 15;
  return aType == 408 || aType == 308;
}

} // namespace

IGESToBRep_Actor::IGESToBRep_Actor()
    : myContinuity(0)
    , myEps(1.e-4)
{}

void IGESToBRep_Actor::SetModel(const Handle(Interface_InterfaceModel)& theModel)
{
  myModel = theModel;
  const Handle(IGESData_IGESModel) anIGES = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (!anIGES.IsNull())
    myEps = anIGES->GlobalSection().Resolution();
}

Standard_Boolean IGESToBRep_Actor::Recognize(const Handle(Standard_Transient)& theStart)
{
  return isTranslatable(Handle(IGESData_IGESEntity)::DownCast(theStart));
}

Handle(Transfer_Binder) IGESToBRep_Actor::Transfer(const Handle(Standard_Transient)&         theStart,
                                                   const Handle(Transfer_TransientProcess)& theTP)
{
  const Handle(IGESData_IGESModel)  aModel = Handle(IGESData_IGESModel)::DownCast(myModel);
  const Handle(IGESData_IGESEntity) anEnt  = Handle(IGESData_IGESEntity)::DownCast(theStart);
  if (aModel.IsNull() || anEnt.IsNull())
    return NullResult();
  const Standard_Boolean isFaulty = aModel->IsErrorEntity(aModel->Number(anEnt));
  if (isFaulty && Interface_Static::IVal("read.iges.faulty.entities") == 0)
  {
    FailNoShape(theTP, aModel, anEnt);
    return NullResult();
  }
  const Standard_Integer aNbBefore = theTP->NbMapped();
  try
  {
    return translate(anEnt, aModel, theTP);
  }
  catch (const Standard_OutOfMemory&)
  {
    ForgetShapeResults(theTP, aNbBefore, anEnt);
    throw;
  }
  catch (const std::bad_alloc&)
  {
    ForgetShapeResults(theTP, aNbBefore, anEnt);
    throw;
  }
}

void IGESToBRep_Actor::ForgetShapeResults(const Handle(Transfer_TransientProcess)& theTP,
                                          const Standard_Integer                   theStartItem,
                                          const Handle(Standard_Transient)&        theStart) noexcept
{
  const auto aForget = [](const Handle(Transfer_Binder)& theBinder) {
    const Handle(TransferBRep_ShapeBinder) aBinder = Handle(TransferBRep_ShapeBinder)::DownCast(theBinder);
    if (!aBinder.IsNull())
      aBinder->SetResult(TopoDS_Shape());
  };
  for (Standard_Integer i = theStartItem + 1; i <= theTP->NbMapped(); ++i)
    aForget(theTP->MapItem(i));
  const Standard_Integer aStart = theStart.IsNull() ? 0 : theTP->MapIndex(theStart);
  if (aStart > 0)
    aForget(theTP->MapItem(aStart));
}

Handle(Transfer_Binder) IGESToBRep_Actor::translate(const Handle(IGESData_IGESEntity)&       theEnt,
                                                    const Handle(IGESData_IGESModel)&        theModel,
                                                    const Handle(Transfer_TransientProcess)& theTP)
{
  TopoDS_Shape aShape;
  if (isTranslatable(theEnt))
  {
    Message_ProgressSentry aSentry(theTP->GetProgress(), "Transfer stage", 0, 2, 1);
    const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
    anAlgo->PrepareForTransfer();

    IGESToBRep_CurveAndSurface aCAS;
    aCAS.SetModel(theModel);
    aCAS.SetContinuity(myContinuity);
    aCAS.SetTransferProcess(theTP);
    const Standard_Real anEps = Interface_Static::IVal("read.precision.mode") == 0
                                  ? theModel->GlobalSection().Resolution()
                                  : Interface_Static::RVal("read.precision.val");
    aCAS.SetModeApprox(Interface_Static::IVal("read.iges.bspline.approxd1.mode") >= 1);
    aCAS.SetSurfaceCurve(Interface_Static::IVal("read.surfacecurve.mode"));
    if (anEps > 1.e-8)
    {
      aCAS.SetEpsGeom(anEps);
      myEps = anEps * aCAS.GetUnitFactor();
    }
    const Standard_Integer aNbMapped = theTP->NbMapped();
    try
    {
      aShape = aCAS.TransferGeometry(theEnt);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      aShape.Nullify();
    }
    aSentry.Next();

    Handle(Standard_Transient) anInfo;
    aShape = anAlgo->ProcessShape(aShape, myEps, aCAS.GetMaxTol(), "read.iges.resource.name", "read.iges.sequence",
                                  anInfo, theTP->GetProgress());
    anAlgo->MergeTransferInfo(theTP, anInfo, aNbMapped, theEnt);
  }

  if (!aShape.IsNull() && ShapeExtend_Explorer().ShapeType(aShape, Standard_True) != TopAbs_SHAPE)
  {
    EncodeRegularity(aShape);
    LimitTolerance(aShape, myEps);
  }
  if (aShape.IsNull())
  {
    FailNoShape(theTP, theModel, theEnt);
    return NullResult();
  }
  return new TransferBRep_ShapeBinder(aShape);
}

void IGESToBRep_Actor::FailNoShape(const Handle(Transfer_TransientProcess)& theTP,
                                   const Handle(IGESData_IGESModel)&         theModel,
                                   const Handle(IGESData_IGESEntity)&        theEnt)
{
  if (theTP.IsNull() || theEnt.IsNull())
    return;
  const Handle(Interface_Check) aCheck = theTP->Check(theEnt);
  if (!aCheck.IsNull() && aCheck->HasFailed())
    return;
  const Standard_Integer aNum = theModel.IsNull() ? 0 : theModel->Number(theEnt);
  if (aNum > 0 && theModel->IsErrorEntity(aNum))
  {
    const Handle(Interface_Check) aRead = theModel->Check(aNum);
    if (!aRead.IsNull() && aRead->NbFails() > 0)
    {
      theTP->SendFail(theEnt, Message_Msg("IGES_1016").Arg(aRead->NbFails()).Arg(aRead->CFail(1, Standard_True)));
      return;
    }
  }
  theTP->SendFail(theEnt, Message_Msg("IGES_1017").Arg(theEnt->TypeNumber()).Arg(theEnt->FormNumber()));
}

Standard_Boolean IGESToBRep_Actor::EncodeRegularity(const TopoDS_Shape& theShape)
{
  const Standard_Real anAngle = Interface_Static::RVal("read.encoderegularity.angle");
  if (theShape.IsNull() || anAngle <= 0.0)
    return Standard_True;
  try
  {
    BRepLib::EncodeRegularity(theShape, anAngle);
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
  return Standard_True;
}

void IGESToBRep_Actor::LimitTolerance(const TopoDS_Shape& theShape, const Standard_Real theTolerance)
{
  if (Interface_Static::IVal("read.maxprecision.mode") != 1)
    return;
  ShapeFix_ShapeTolerance().LimitTolerance(theShape, 0.0,
                                           std::max(theTolerance, Interface_Static::RVal("read.maxprecision.val")),
                                           TopAbs_SHAPE);
}
