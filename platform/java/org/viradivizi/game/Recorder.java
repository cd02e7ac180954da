package org.viradivizi.game;

import java.util.ArrayList;
import java.util.List;

/**
 * What the stand-ins were asked: one line per call, "method|arg|arg...", and the method that is
 * told to throw.
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    /** The name of a method that throws instead of answering ("" for none). */
    public static String throwOn = "";

    private Recorder() {}

    static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object a : args) line.append('|').append(a);
        calls.add(line.toString());
        if (method.equals(throwOn)) throw new IllegalStateException("scripted failure in " + method);
    }

    public static synchronized int count() { return calls.size(); }

    public static synchronized String call(int index) { return calls.get(index); }

    public static synchronized void clear() { calls.clear(); }

    public static void setThrowOn(String method) { throwOn = method == null ? "" : method; }
}
