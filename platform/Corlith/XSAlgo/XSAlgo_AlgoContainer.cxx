#include <XSAlgo_AlgoContainer.hxx>

IMPLEMENT_STANDARD_RTTI(XSAlgo_AlgoContainer, MMgt_TShared)

void XSAlgo_AlgoContainer::PrepareForTransfer() const {}

TopoDS_Shape XSAlgo_AlgoContainer::ProcessShape(const TopoDS_Shape& theShape, const Standard_Real,
                                                const Standard_Real, const Standard_CString, const Standard_CString,
                                                Handle(Standard_Transient)& theInfo,
                                                const Handle(Message_ProgressIndicator)&) const
{
  theInfo.Nullify();
  return theShape;
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const Handle(Transfer_TransientProcess)&,
                                             const Handle(Standard_Transient)&, const Standard_Integer) const
{
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const Handle(Transfer_FinderProcess)&,
                                             const Handle(Standard_Transient)&) const
{
}
