// The work session of a norm: the session toolkit with a controller (the
// norm), a transfer reader whose transient process records the reads
// (MapReader) and a finder process for the writes (MapWriter).
//
// SelectNorm(name) takes the controller recorded under that name (false
// when none).  SetController gives the session the controller's work
// library, protocol and type signature, and lets it customise the session
// (its session items, then the norm's own).  Giving a model starts a new
// read process on it.
#ifndef XSControl_WorkSession_HeaderFile
#define XSControl_WorkSession_HeaderFile

#include <IFSelect_WorkSession.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XSControl_Controller.hxx>
#include <XSControl_TransferReader.hxx>

DEFINE_STANDARD_HANDLE(XSControl_WorkSession, IFSelect_WorkSession)

class XSControl_WorkSession : public IFSelect_WorkSession
{
public:
  Standard_EXPORT XSControl_WorkSession();

  Standard_EXPORT Standard_Boolean SelectNorm(const Standard_CString theName);
  Standard_EXPORT void             SetController(const Handle(XSControl_Controller)& theController);
  const Handle(XSControl_Controller)& NormAdaptor() const noexcept { return myController; }

  Standard_EXPORT void SetModel(const Handle(Interface_InterfaceModel)& theModel) override;

  const Handle(XSControl_TransferReader)& TransferReader() const noexcept { return myTransferReader; }
  Standard_EXPORT void SetTransferReader(const Handle(XSControl_TransferReader)& theReader);
  Standard_EXPORT Handle(Transfer_TransientProcess) MapReader() const;

  const Handle(Transfer_FinderProcess)& MapWriter() const noexcept { return myMapWriter; }
  void SetMapWriter(const Handle(Transfer_FinderProcess)& theFP) { myMapWriter = theFP; }
  // Transfers a shape into the session's model (a new model of the norm
  // when the session has none) with the controller, in the given write
  // mode; error without controller.
  Standard_EXPORT IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape&    theShape,
                                                           const Standard_Integer theMode = 0);

  DEFINE_STANDARD_RTTI(XSControl_WorkSession)

private:
  Handle(XSControl_Controller)     myController;
  Handle(XSControl_TransferReader) myTransferReader;
  Handle(Transfer_FinderProcess)   myMapWriter;
};

#endif
