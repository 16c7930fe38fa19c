/*
 * perl_geometry.cpp --
 *
 *	Geometry managers written in Perl: a widget that manages slaves gets
 *	a geometry-manager record named after its path, whose procedures
 *	call the widget's methods SlaveGeometryRequest and LostSlave.
 */
#include "binding/event/event.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

/*
 * callMasterMethod --
 *
 *	No eval: an exception in the method goes on to the Perl code that
 *	caused the request.
 */
static void
callMasterMethod(ClientData masterInfo, Zel_Window *slave, const char *method)
{
    dTHX;
    Lang_CmdInfo *info = (Lang_CmdInfo *)masterInfo;
    SV *master = WidgetRef(info->window, NULL);
    SV *slaveRef = WidgetRef(slave, NULL);

    ENTER;
    SAVETMPS;
    LangSetWidgetVar(master);
    dSP;
    PUSHMARK(SP);
    XPUSHs(master);
    XPUSHs(slaveRef);
    PUTBACK;
    call_method(method, G_VOID | G_DISCARD);
    FREETMPS;
    LEAVE;
}

static void
LangGeomRequestProc(ClientData masterInfo, Zel_Window *slave)
{
    callMasterMethod(masterInfo, slave, "SlaveGeometryRequest");
}

static void
LangGeomLostSlaveProc(ClientData masterInfo, Zel_Window *slave)
{
    callMasterMethod(masterInfo, slave, "LostSlave");
}

/* The window of a widget value, or NULL. */
static Lang_CmdInfo *
widgetWithWindow(SV *value, HV **hashPtr)
{
    Lang_CmdInfo *info = WindowCommand(value, hashPtr, 0);
    return info != NULL && info->window != NULL ? info : NULL;
}

/*
 * Zel::Widget::ManageGeometry($master, $slave) --
 *
 *	The master's record lives in its hash under "_ManageGeometry_", as
 *	the bytes of a read-only string, from the first call on.
 */
extern "C" XSPROTO(XS_Zel__Widget_ManageGeometry)
{
    dXSARGS;
    HV *masterHash;

    if (items != 2) {
        croak("usage $master->ManageGeometry($slave)");
    }
    Lang_CmdInfo *master = widgetWithWindow(ST(0), &masterHash);
    if (master == NULL) {
        croak("Not a (master) widget %s", SvPV_nolen(ST(0)));
    }
    Lang_CmdInfo *slave = widgetWithWindow(ST(1), NULL);
    if (slave == NULL) {
        croak("Not a (slave) widget %s", SvPV_nolen(ST(1)));
    }
    SV **record = hv_fetchs(masterHash, "_ManageGeometry_", 0);
    if (record == NULL || !SvPOK(*record) || SvCUR(*record) != sizeof(Zel_GeomMgr)) {
        Zel_GeomMgr mgr = {master->window->path, LangGeomRequestProc,
                           LangGeomLostSlaveProc};
        record = hv_stores(masterHash, "_ManageGeometry_", StructValue(&mgr, sizeof(mgr)));
    }
    Zel_ManageGeometry(slave->window, (Zel_GeomMgr *)SvPVX(*record), (ClientData)master);
    XSRETURN(1);
}
